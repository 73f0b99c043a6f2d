#pragma once
// The splash window: our picture with the version line, shown while the
// program starts. It also performs a restart: after the main window has
// hidden itself, the restart timer starts a new instance of the program
// and ends this one.

#include <QWidget>

class PictureControl;
class QLabel;
class QTimer;

// The version the splash window shows.
inline constexpr const char* ProgramVersion = "0.9";

class TfrmInit : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmInit(QWidget* parent = nullptr);

  // Applies the language's catalogue and sets the version line again.
  void Activate_Form(const QString& LangCode);
  // Hides the window (a click on it, its picture or its label).
  void imgSplashClick();
  // The restart: starts the program again with "--NoSplashF" when the
  // settings are to be deleted, "--NoSplash" otherwise, and ends this
  // instance.
  void tmrRebootMainFormTimer();

  PictureControl* imgSplash = nullptr;  // 450 x 360
  QLabel* lblVersion = nullptr;
  QTimer* tmrRebootMainForm = nullptr;  // 100 ms, once, armed only for a restart

  // Which argument the restart passes.
  bool RestartDeletesSettings = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetVersionCaption();
};

extern TfrmInit* frmInit;
