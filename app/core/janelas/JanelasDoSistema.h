#pragma once
// Small helpers the windows share: the window that owns a new dialog, the pictures of the
// Icones folder, the buttons that show them and the fonts of the documents.

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QToolButton>
#include <QWidget>

namespace jov {

// The main window when there is one, else the active window (or none): a dialog owned by it
// stays on top of it and out of the task bar.
QWidget* JanelaDona();

// The fonts of the documents: Arial 9, or Courier New 8 for the 100-column reports.
QFont FonteDocumento(bool mono, bool negrito = false);

// A button showing a picture, or the text when the picture is missing.
QToolButton* BotaoComIcone(QWidget* parent, const QIcon& icone, const QString& semIcone, int lado);

// The picture button of the dialogs (a 32-pixel picture of the Icones folder) with its tip.
QToolButton* BotaoDeFigura(const QString& icone, const QString& semIcone, const QString& dica,
                           QWidget* pai);

// The file or folder row of the dialogs that work on one: a sunken label showing the path (a
// RotuloCaminho) and the "..." button that opens the picker, laid out inside the frame.
void LinhaPasta(QWidget* moldura, QLabel*& rotulo, QPushButton*& botao);

// The frame of a list of declarations marked in a grid: a bold caption, "Marcar Todos" (with its
// tip) and "Desmarcar Todos" above the grid, the buttons and the grid in the normal font.
QGroupBox* MolduraMarcacao(const QString& legenda, const QString& dicaMarcar, QWidget* grade,
                           QPushButton*& marcar, QPushButton*& desmarcar, QWidget* pai);

// The width a small dialog needs for its caption to show whole in the title bar: the caption in
// a bold face (as window managers draw it) and room for the bar's icon and buttons.
int LarguraParaTitulo(const QWidget* janela);

// A picture of the Icones folder by its file name ("Sair.ico"); a null icon when missing.
QIcon IconeDoSistema(const QString& arquivo);

}  // namespace jov
