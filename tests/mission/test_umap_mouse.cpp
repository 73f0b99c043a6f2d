#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <memory>

#include "mission/umap_mouse.h"

// A view going away hides its viewport while only its QWidget part is left;
// the router must not reach the view's destroyed parts then (the sanitized
// build of the tests reports it when it does).
TEST(MapMouseRouter, AShownViewMayBeDestroyedWhileTheRouterWatchesIt) {
  QGraphicsScene scene;
  auto view = std::make_unique<QGraphicsView>(&scene);
  view->resize(200, 150);
  new TMapMouseRouter(*view);
  view->show();
  view.reset();
  SUCCEED();
}
