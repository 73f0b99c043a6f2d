#include <QApplication>

#include "app/umain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(maintitle);
  frmHoVEd = new TfrmHoVEd;
  frmHoVEd->show();
  const int result = app.exec();
  delete frmHoVEd;
  return result;
}
