/*
 * Builds and runs the splash window: a frameless picture of fixed size with a right-aligned
 * version line over it, centred on the primary screen's free area. A click on the picture, or a
 * left-button release anywhere on the window, hides it; clicks on the label fall through to the
 * picture. The one-shot restart timer, once something starts it, launches a new instance and ends
 * this one. Showing and hiding the window switch the screen cursor between waiting and the arrow.
 */
#include "app/uinit.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include "app/appenvironment.h"
#include "app/umain.h"
#include "mission/ustrings.h"
#include "platform/picturecontrol.h"
#include "platform/screencursor.h"
#include "windowpictures.h"

TfrmInit* frmInit = nullptr;

TfrmInit::TfrmInit(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmInit"));
  setWindowTitle(maintitle);
  setCursor(Qt::BusyCursor);

  imgSplash = new PictureControl(this);
  imgSplash->setObjectName(QStringLiteral("imgSplash"));
  imgSplash->setPicture(windowpictures::splashPicture());
  imgSplash->move(0, 0);
  connect(imgSplash, &PictureControl::clicked, this, &TfrmInit::imgSplashClick);

  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setFont(windowpictures::splashFont());
  lblVersion->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The label takes its width from imgSplash as it stands at this point: 3 px in from the left and
  // 6 px short of the right edge.
  lblVersion->setGeometry(3, 336, imgSplash->width() - 3 - 6, 22);
  // Clicks on the label fall through to the picture below it.
  lblVersion->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetVersionCaption();

  setFixedSize(imgSplash->size());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->availableGeometry();
    // Centring uses rect(), so the fixed size has to be set first; with no primary screen the
    // window keeps its position.
    move(desktop.center() - rect().center());
  }

  tmrRebootMainForm = new QTimer(this);
  tmrRebootMainForm->setObjectName(QStringLiteral("tmrRebootMainForm"));
  tmrRebootMainForm->setInterval(100);
  tmrRebootMainForm->setSingleShot(true);
  connect(tmrRebootMainForm, &QTimer::timeout, this, &TfrmInit::tmrRebootMainFormTimer);
}

void TfrmInit::SetVersionCaption() {
  // The version line is set again on language change and on each show, so it follows the active
  // rsversion.
  lblVersion->setText(rsversion + QLatin1Char(' ') + QString::fromLatin1(ProgramVersion));
}

void TfrmInit::Activate_Form(const QString& LangCode) {
  ApplyLanguageCatalogue(LangCode);
  SetVersionCaption();
}

void TfrmInit::imgSplashClick() { hide(); }

void TfrmInit::tmrRebootMainFormTimer() {
  tmrRebootMainForm->stop();
  AppEnvironment& env = appEnvironment();
  const QString argument = RestartDeletesSettings ? QStringLiteral("--NoSplashF") : QStringLiteral("--NoSplash");
  // The path and the argument travel apart, so a path with blanks works.
  if (env.startDetached) env.startDetached(env.programFile, {argument});
  // Each step runs only when the environment supplies it; without terminate, this instance keeps
  // running after starting the new one.
  if (env.terminate) env.terminate(0);
}

void TfrmInit::showEvent(QShowEvent* event) {
  SetVersionCaption();
  screencursor::set(Qt::WaitCursor);
  QWidget::showEvent(event);
}

void TfrmInit::hideEvent(QHideEvent* event) {
  screencursor::set(Qt::ArrowCursor);
  QWidget::hideEvent(event);
}

void TfrmInit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) imgSplashClick();
  QWidget::mouseReleaseEvent(event);
}
