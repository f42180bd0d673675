// A file put in place is on the disk only once its folder is: a flush of the folder that fails
// is the failure of the write, told with the folder's name, never a finished write.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <functional>

#include "core/platform/AppFolder.h"
#include "core/platform/ArquivoNovo.h"
#include "core/platform/FalhaNumerada.h"
#include "core/tables/Esquemas.h"
#include "core/zip/GravaZip.h"
#include "support/OrdemNoDisco.h"
#include "support/TempAppHome.h"

namespace jov {
namespace {

struct Escritor {
    const char* caso;
    const char* pasta;  // below the application folder, where it puts its file
    std::function<void()> escreve;
};

TEST(SincronizaPasta, AFolderThatCannotBeFlushedFailsTheWriteNamingIt) {
    JOV_PRECISA_FALHA_INJETADA();
    const std::string conteudo = "conteúdo";
    const Escritor escritores[] = {
        {"a file written whole", "saida",
         [&] { GravaArquivoInteiro(AppFolder::Resolve("saida\\novo.txt"), conteudo); }},
        {"an archive", "saida",
         [&] {
             zip::GravaZip(AppFolder::Resolve("saida\\novo.zip"),
                           {{QStringLiteral("novo.txt"), {}, conteudo}}, "senha");
         }},
        {"the generic tables", "tabelas_genericas",
         [] {
             velmor::Velmor cursor;
             BasVelmor::CriaTabelasGenericas(cursor);
         }},
    };
    for (const Escritor& e : escritores) {
        SCOPED_TRACE(e.caso);
        test::TempAppHome home;
        QDir().mkpath(home.File(e.pasta));
        const test::RelatoComFalha r =
            test::RelataComDescargaDePastaFalhando(1, EIO, [&]() -> std::string {
                try {
                    e.escreve();
                    return "concluído";
                } catch (...) {
                    return TextoDaFalha(std::current_exception()).toStdString();
                }
            });
        ASSERT_EQ(r.fim, test::FimDaExecucao::Concluida);
        EXPECT_TRUE(r.falhou);
        EXPECT_EQ(r.relato,
                  QStringLiteral("Não foi possível gravar a pasta %1: erro de leitura ou gravação "
                                 "no disco.")
                      .arg(QFileInfo(home.File(e.pasta)).fileName())
                      .toStdString());
    }
}

}  // namespace
}  // namespace jov
