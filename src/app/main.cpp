#include <exception>

#include "app/appenvironment.h"
#include "app/uEditMapFile.h"
#include "app/uapplication.h"
#include "app/ufind.h"
#include "app/uinit.h"
#include "app/umain.h"
#include "app/unewfile.h"
#include "app/ureplace.h"
#include "app/usethovdir.h"
#include "mission/ustrings.h"

int main(int argc, char** argv) {
  THoVApplication app(argc, argv);
  QApplication::setApplicationName(rsapptitle);
  appEnvironment() = AppEnvironment::fromApplication();

  // The windows, in the order the program makes them.
  frmHoVEd = new TfrmHoVEd;
  frmNewFile = new TfrmNewFile;
  frmGetHoVDir = new TfrmGetHoVDir;
  frmEditMap = new TfrmEditMap;
  frmFind = new TfrmFind;
  frmReplace = new TfrmReplace;
  frmInit = new TfrmInit;

  // Start-up runs before the event loop, so what escapes it is caught here
  // and shown in the same box as what escapes an event handler.
  bool goOn = true;
  try {
    frmHoVEd->Display_Form(false, false);
  } catch (...) {
    goOn = HandleEscapedException(std::current_exception(), {});
  }
  const int result = goOn ? app.exec() : 1;

  delete frmInit;
  delete frmReplace;
  delete frmFind;
  delete frmEditMap;
  delete frmGetHoVDir;
  delete frmNewFile;
  delete frmHoVEd;
  return result;
}
