#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "ModalAnswer.h"

#ifdef JOV_LSAN_SUPRESSOES
// The sanitizer build's leak check takes its suppressions from that file: a leak inside a
// library this project cannot mend.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" JOV_LSAN_SUPRESSOES;
}
// libzip is built without frame pointers: only the slow unwinder records an allocation's
// stack up to the library's own function that a suppression names.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
#endif

namespace {

// No answer to a modal window outlives the test that asked for it.
class EndsPendingAnswers : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { jov::test::EndPendingAnswers(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Window tests run without a display; a test run never blocks on a real dialog.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt's file dialogs keep their state (column widths, folders visited) in the user's
    // settings: a test run keeps its own in a folder of the run, so that no run starts from
    // what another left and the user's own settings are never touched.
    QTemporaryDir configuracao;
    for (const auto formato : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(formato, QSettings::UserScope, configuracao.path());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndsPendingAnswers);
    return RUN_ALL_TESTS();
}
