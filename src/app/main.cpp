#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Hollowvale Mission Editor"));
  QMainWindow window;
  window.setWindowTitle(QApplication::applicationName());
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
