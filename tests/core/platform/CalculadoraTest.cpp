/*
 * Tests finding and starting a calculator. CalculadorasRegistradas reads the desktop's application
 * entries from the given folders, filtered by the current desktop names. EncontraCalculadora looks
 * in the given folders for executables, first the registered names and then a fixed list in which
 * kcalc precedes xcalc. IniciaCalculadora starts what was found without waiting for it. The
 * programs here are shell scripts made by CriaPrograma.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "core/platform/Calculadora.h"
#include "support/TempAppHome.h"
#include "support/WaitUntil.h"

namespace {

// A stand-in calculator: a script that leaves a mark beside itself when it runs.
QString CriaPrograma(const QString& pasta, const QString& nome) {
    const QString caminho = pasta + QLatin1Char('/') + nome;
    QFile f(caminho);
    // An empty path is returned when the script cannot be written.
    if (!f.open(QIODevice::WriteOnly)) return {};
    // The script touches a file named after itself plus ".rodou", which the start test waits for.
    f.write("#!/bin/sh\ntouch \"$0.rodou\"\n");
    f.close();
    // The owner's execute bit is what makes the file count as a program. The empty
    // gnome-calculator below lacks it and is skipped.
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
    // An empty folder list finds nothing rather than searching PATH.
    EXPECT_TRUE(jov::EncontraCalculadora({}).isEmpty()) << "no folders: nothing, not the PATH";

    const QString xcalc = CriaPrograma(a, QStringLiteral("xcalc"));
    EXPECT_EQ(jov::EncontraCalculadora({a, b}), xcalc);
    const QString kcalc = CriaPrograma(b, QStringLiteral("kcalc"));
    // kcalc in the second folder beats xcalc in the first, so the list's order counts before the
    // folders' order.
    EXPECT_EQ(jov::EncontraCalculadora({a, b}), kcalc) << "kcalc comes before xcalc";

    // A file that cannot be run is no program.
    QFile naoExecutavel(a + QStringLiteral("/gnome-calculator"));
    ASSERT_TRUE(naoExecutavel.open(QIODevice::WriteOnly));
    naoExecutavel.close();
    EXPECT_EQ(jov::EncontraCalculadora({a, b}), kcalc);
}

// An application entry as the desktop registers it.
void CriaEntrada(const QString& pasta, const QString& nome, const QByteArray& texto) {
    QDir().mkpath(pasta);
    QFile f(pasta + QLatin1Char('/') + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each entry gets the section header and Type=Application before the given keys.
    f.write("[Desktop Entry]\nType=Application\n" + texto);
}

TEST(Calculadora, TheDesktopsRegisteredCalculatorComesBeforeTheList) {
    jov::test::TempAppHome home;
    const QString usuario = home.File(QStringLiteral("usuario/applications"));
    const QString sistema = home.File(QStringLiteral("sistema/applications"));
    CriaEntrada(sistema, "a-editor.desktop", "Exec=editor %F\nCategories=Utility;TextEditor;\n");
    CriaEntrada(sistema, "b-calc.desktop", "Exec=minhacalc %U\nCategories=Utility;Calculator;\n");
    CriaEntrada(sistema, "c-kde.desktop", "Exec=kcalc\nCategories=Calculator;\nOnlyShowIn=KDE;\n");
    CriaEntrada(sistema, "d-gnome.desktop",
                "TryExec=gnome-calculator\nExec=gnome-calculator --mode=basic\n"
                "Categories=GNOME;Utility;Calculator;\nOnlyShowIn=GNOME;Unity;\n");
    CriaEntrada(sistema, "e-oculta.desktop", "Exec=oculta\nCategories=Calculator;\nHidden=true\n");
    CriaEntrada(sistema, "f-nao.desktop",
                "Exec=naognome\nCategories=Calculator;\nNotShowIn=GNOME;\n");
    // The user's entry of a name replaces the system's.
    CriaEntrada(usuario, "e-oculta.desktop",
                "Exec=\"/opt/a calc/bin\" -x\nCategories=Calculator;\n");

    const QStringList pastas = {usuario, sistema};
    // a-editor is not a calculator, c-kde shows only in KDE, e-oculta's hidden system entry is
    // replaced by the user's, and f-nao is barred from GNOME. Only the program of Exec is kept,
    // with its quoted blank intact and arguments such as %U or --mode=basic dropped. The GNOME
    // entry comes first, then the user's, then the remaining system entry.
    EXPECT_EQ(
        jov::CalculadorasRegistradas(pastas, {QStringLiteral("ubuntu"), QStringLiteral("GNOME")}),
        QStringList({"gnome-calculator", "/opt/a calc/bin", "minhacalc"}));
    // Under KDE, c-kde replaces the GNOME entry and f-nao is shown again.
    EXPECT_EQ(jov::CalculadorasRegistradas(pastas, {QStringLiteral("KDE")}),
              QStringList({"kcalc", "/opt/a calc/bin", "minhacalc", "naognome"}));
    EXPECT_TRUE(jov::CalculadorasRegistradas({}, {}).isEmpty());

    // Found in the folders of programs: the registered one first, else the list's.
    const QString programas = home.File(QStringLiteral("bin"));
    QDir().mkpath(programas);
    const QString xcalc = CriaPrograma(programas, QStringLiteral("xcalc"));
    const QStringList registradas = jov::CalculadorasRegistradas(pastas, {QStringLiteral("GNOME")});
    // Only xcalc exists so far, so the fixed list supplies it. Then minhacalc, and then the
    // earlier registered gnome-calculator, win once created.
    EXPECT_EQ(jov::EncontraCalculadora({programas}, registradas), xcalc);
    const QString minha = CriaPrograma(programas, QStringLiteral("minhacalc"));
    EXPECT_EQ(jov::EncontraCalculadora({programas}, registradas), minha);
    const QString gnome = CriaPrograma(programas, QStringLiteral("gnome-calculator"));
    EXPECT_EQ(jov::EncontraCalculadora({programas}, registradas), gnome);
    // A registered full path is taken as it is.
    EXPECT_EQ(jov::EncontraCalculadora({}, {xcalc}), xcalc);
}

TEST(Calculadora, StartsTheProgramFoundWithoutWaitingForIt) {
    jov::test::TempAppHome home;
    // With no program in the folder nothing starts and the result is false.
    EXPECT_FALSE(jov::IniciaCalculadora({home.Path()}));
    const QString programa = CriaPrograma(home.Path(), QStringLiteral("galculator"));
    ASSERT_TRUE(jov::IniciaCalculadora({home.Path()}));
    // The start does not wait, so the test polls for the script's mark.
    jov::test::WaitUntil([&] { return QFile::exists(programa + ".rodou"); });
}

TEST(Calculadora, LooksInTheSystemFolderFirst) {
    const QStringList pastas = jov::PastasCalculadora();
    ASSERT_FALSE(pastas.isEmpty());
    // /usr/bin is searched before any other folder.
    EXPECT_EQ(pastas.first(), QStringLiteral("/usr/bin"));
}

}  // namespace
