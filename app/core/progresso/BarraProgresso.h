#pragma once
// The bar of the progress runner: a filled rectangle whose width the job grows step by step,
// measured in twips like the rest of the runner's geometry.

#include <QWidget>

namespace jov {

class BarraProgresso : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kLarguraTotal = 3885;  // twips
    static constexpr int kTwipsPorPixel = 15;

    explicit BarraProgresso(QWidget* parent = nullptr);

    int Width() const { return largura_; }
    void SetWidth(int twips) { largura_ = twips; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int largura_ = 0;
};

// The width of one step: the full bar divided by the steps, rounded to the nearest twip (a
// half to the even neighbour). Fewer than one step counts as one.
qint16 LarguraPasso(qint16 passos);

}  // namespace jov
