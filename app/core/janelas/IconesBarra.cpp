/*
 * Finds the picture for each toolbar button in kFiguras. A named icon file is tried first. When
 * the entry has no file name, or the file yields a null icon, a 32-pixel rounded square in the
 * entry's colour is drawn with its symbol in white. An empty symbol selects the drawn printer
 * instead. Unknown buttons get a grey "?".
 */
#include "IconesBarra.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include "JanelasDoSistema.h"
#include "core/platform/AppFolder.h"

namespace jov {
namespace {

struct Figura {
    const char* botao;
    const char* arquivo;  // in the icons folder; empty when the picture is always drawn
    const char* simbolo;  // drawn when the file is missing
    QRgb cor;
};

// Button names are matched exactly. The only entry with an empty symbol, cmdImprimir, is the one
// that reaches DesenhaImpressora.
constexpr Figura kFiguras[] = {
    {"cmdNovo", "Novo.ico", "+", 0xff2e7d32},
    {"cmdSelecao", "Selecao.ico", "\u2750", 0xff1565c0},
    {"cmdFechar", "", "\u2716", 0xff8d6e63},
    {"cmdVerificar", "", "\u2714", 0xff00897b},
    {"cmdGerarDisco", "", "\u21e9", 0xff3949ab},
    {"cmdResumo", "", "\u2261", 0xff6d4c41},
    {"cmdAnalisador", "", "A", 0xff5e35b1},
    {"cmdImportar", "", "\u21e7", 0xff00838f},
    {"cmdCopia", "", "C", 0xff2e7d32},
    {"cmdRestaurar", "", "\u21ba", 0xffef6c00},
    {"cmdCalculadora", "", "\u00b1", 0xff546e7a},
    {"cmdAjuda", "", "?", 0xff0277bd},
    {"cmdSair", "Sair.ico", "\u2192", 0xffc62828},
    {"cmdImprimir", "", "", 0xff37474f},  // the document viewer's: a printer, drawn
};

QIcon DoArquivo(const QString& nome) {
    // An empty name gives a null icon without asking IconeDoSistema, which sends the caller to the
    // drawn picture.
    return nome.isEmpty() ? QIcon() : IconeDoSistema(nome);
}

// No common font has a printer sign, so that one picture is drawn line by line.
void DesenhaImpressora(QPainter& pintor) {
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::white);
    // Coordinates are pixels of the 32 by 32 picture, drawn over the coloured square.
    pintor.drawRect(QRectF(10, 6, 12, 7));  // the sheet going in
    pintor.drawRoundedRect(QRectF(6, 12, 20, 10), 2, 2);
    pintor.drawRect(QRectF(10, 19, 12, 8));  // the sheet coming out
}

QIcon Desenha(const QString& simbolo, const QColor& cor) {
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    QPainterPath fundo;
    fundo.addRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    pintor.fillPath(fundo, cor);
    // With no symbol, no font is set and no text is drawn.
    if (simbolo.isEmpty()) {
        DesenhaImpressora(pintor);
        return QIcon(figura);
    }
    pintor.setPen(Qt::white);
    QFont fonte = pintor.font();
    fonte.setBold(true);
    fonte.setPixelSize(18);
    pintor.setFont(fonte);
    pintor.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, simbolo);
    return QIcon(figura);
}

}  // namespace

QIcon IconeBotao(const QString& nomeBotao) {
    // Linear search, and the first entry with the name wins.
    for (const Figura& f : kFiguras) {
        if (nomeBotao != QLatin1String(f.botao)) continue;
        const QIcon arquivo = DoArquivo(QString::fromLatin1(f.arquivo));
        return arquivo.isNull() ? Desenha(QString::fromUtf8(f.simbolo), QColor::fromRgba(f.cor))
                                : arquivo;
    }
    // A name not in the table still gets a picture rather than a null icon.
    return Desenha(QStringLiteral("?"), Qt::gray);
}

QIcon IconePrograma() {
    const QIcon arquivo = DoArquivo(QStringLiteral("Zanti.ico"));
    return arquivo.isNull() ? Desenha(QStringLiteral("J"), QColor(0x1565c0)) : arquivo;
}

QPixmap Brasao() {
    const QString caminho =
        AppFolder::ResolveUnder(AppFolder::Icones(), QStringLiteral("Brasao.bmp"));
    // A missing file gives a null pixmap, which callers can test with isNull.
    return QFileInfo(caminho).isFile() ? QPixmap(caminho) : QPixmap();
}

}  // namespace jov
