/*
 * The splash window runs the start-up sequence once, from the event loop after the window is first
 * shown, and widens its bar after each step. Inicia stores the result so later calls return it,
 * takes over the folder lock the sequence hands back, closes the window, and then either shows the
 * main window or emits Encerrar.
 */
#include "JOV_Splash.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/platform/AppFolder.h"
#include "core/platform/Settings.h"

namespace jov {

JOV_Splash::JOV_Splash(JanelaPrincipal& principal, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      principal_(principal),
      controle_(velmor::CreateObject(velmor::kClassId)),
      barra_(new QFrame(this)) {
    setObjectName(QStringLiteral("JOV_Splash"));
    auto* layout = new QVBoxLayout(this);
    auto* brasao = new QLabel(this);
    brasao->setPixmap(QPixmap(AppFolder::Resolve(QStringLiteral("Icones\\Brasao.bmp"))));
    brasao->setAlignment(Qt::AlignCenter);
    layout->addWidget(brasao);
    auto* titulo = new QLabel(
        Settings::Find(Settings::kTituloDeclaracao).value_or(QString()) + QStringLiteral(" (JOV)"),
        this);
    titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(titulo);
    auto* trilho = new QWidget(this);
    // The track holds one bar step per sequence step, so the bar is full after the last step; at
    // 34 pixels a step, step 3 makes it 102 pixels wide.
    trilho->setFixedSize(kPassoBarra * SequenciaInicio::kPassos, 12);
    barra_->setParent(trilho);
    barra_->setObjectName(QStringLiteral("shpProgresso"));
    barra_->setStyleSheet(QStringLiteral("background-color: #1e3ca0;"));
    // The bar starts at zero width.
    barra_->setGeometry(0, 0, 0, 12);
    layout->addWidget(trilho, 0, Qt::AlignCenter);
    adjustSize();
    // Without a primary screen the window keeps its default position.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

JOV_Splash::~JOV_Splash() = default;

void JOV_Splash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Once the window is on screen, from the event loop.
    QTimer::singleShot(0, this, [this] {
        if (!resultado_) Inicia();
    });
}

SequenciaInicio::Resultado JOV_Splash::Inicia() {
    // The sequence lets window events run while it works: it must not start again from them.
    if (resultado_) return *resultado_;
    // Set before the sequence starts, so a call made while it runs returns Encerrar instead of
    // starting it again.
    resultado_ = SequenciaInicio::Resultado::Encerrar;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SequenciaInicio sequencia(*controle_, principal_);
    const auto resultado = sequencia.Executa([this](int passo) {
        barra_->resize(kPassoBarra * passo, barra_->height());
        // Painted at once, because the sequence keeps control until it ends.
        barra_->repaint();
    });
    resultado_ = resultado;
    trava_ = sequencia.EntregaTrava();
    QApplication::restoreOverrideCursor();
    // Closed before the main window appears.
    close();
    if (resultado == SequenciaInicio::Resultado::MostrarPrincipal)
        principal_.Mostra();
    else
        emit Encerrar();
    return resultado;
}

}  // namespace jov
