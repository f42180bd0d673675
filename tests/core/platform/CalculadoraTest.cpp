#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "core/platform/Calculadora.h"
#include "support/TempAppHome.h"

namespace {

// A stand-in calculator: a script that leaves a mark beside itself when it runs.
QString CriaPrograma(const QString& pasta, const QString& nome) {
    const QString caminho = pasta + QLatin1Char('/') + nome;
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write("#!/bin/sh\ntouch \"$0.rodou\"\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return caminho;
}

TEST(Calculadora, TheFirstProgramOfTheListIsFoundAcrossTheFolders) {
    jov::test::TempAppHome home;
    const QString a = home.File(QStringLiteral("a"));
    const QString b = home.File(QStringLiteral("b"));
    QDir().mkpath(a);
    QDir().mkpath(b);
    EXPECT_TRUE(jov::EncontraCalculadora({a, b}).isEmpty());
    EXPECT_TRUE(jov::EncontraCalculadora({}).isEmpty()) << "no folders: nothing, not the PATH";

    const QString xcalc = CriaPrograma(a, QStringLiteral("xcalc"));
    EXPECT_EQ(jov::EncontraCalculadora({a, b}), xcalc);
    const QString kcalc = CriaPrograma(b, QStringLiteral("kcalc"));
    EXPECT_EQ(jov::EncontraCalculadora({a, b}), kcalc) << "kcalc comes before xcalc";

    // A file that cannot be run is no program.
    QFile naoExecutavel(a + QStringLiteral("/gnome-calculator"));
    ASSERT_TRUE(naoExecutavel.open(QIODevice::WriteOnly));
    naoExecutavel.close();
    EXPECT_EQ(jov::EncontraCalculadora({a, b}), kcalc);
}

TEST(Calculadora, StartsTheProgramFoundWithoutWaitingForIt) {
    jov::test::TempAppHome home;
    EXPECT_FALSE(jov::IniciaCalculadora({home.Path()}));
    const QString programa = CriaPrograma(home.Path(), QStringLiteral("galculator"));
    ASSERT_TRUE(jov::IniciaCalculadora({home.Path()}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(programa + ".rodou"); }, 5000));
}

TEST(Calculadora, LooksInTheSystemFolderFirst) {
    const QStringList pastas = jov::PastasCalculadora();
    ASSERT_FALSE(pastas.isEmpty());
    EXPECT_EQ(pastas.first(), QStringLiteral("/usr/bin"));
}

}  // namespace
