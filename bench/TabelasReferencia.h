#pragma once
// The shipped reference tables (UFs, activities, municipalities, street types) of the built
// install tree, put into a benchmark's application folder as an installation puts them.

#include <QDir>
#include <QFile>
#include <QString>
#include <stdexcept>

#ifndef JOV_INSTALL_TREE
#error "JOV_INSTALL_TREE names the built install tree"
#endif

inline void CopiaTabelasReferencia(const QString& home) {
    const QString de = QStringLiteral(JOV_INSTALL_TREE) + "/tabelas_genericas";
    const QString para = home + "/tabelas_genericas";
    QDir().mkpath(para);
    for (const QString& nome : QDir(de).entryList(QDir::Files))
        if (!QFile::copy(de + "/" + nome, para + "/" + nome))
            throw std::runtime_error("cannot copy the install tree's " + nome.toStdString());
}
