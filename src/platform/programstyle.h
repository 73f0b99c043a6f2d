#pragma once
// The program's style: the platform's own, except that the buttons a menu
// bar or tool bar shows when its entries do not fit get an arrow drawn
// here. Qt takes those from an image file, and every menu bar asks for
// one when it is made: reading it loads each of Qt's image reading plugins
// while the main window is being built, for a button that shows only in a
// window too narrow for its menus.

class QStyle;

// A new style for QApplication::setStyle, which takes it over.
QStyle* NewProgramStyle();
