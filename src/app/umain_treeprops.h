#pragma once
// The properties of a tree item: most kinds go through their command
// dialog, five settings turn over in place, the map file goes through the
// map-file dialog; then the item's caption and tree picture are rebuilt from
// its object and an item that was just added and not confirmed goes again.

#include <QString>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class TGenericMissionObject;
class THoVEditBridge;

namespace treeedit {

// What the properties need from outside the tree.
struct TPropertiesRoad {
  // Opens the dialog of the object's kind filled from it; on OK it writes
  // the values back and sets Confirmed. Returns the object it edited.
  std::function<TGenericMissionObject*(TGenericMissionObject* Obj)> EditObject;
  // The map-file dialog starting from MapFile; true, with MapFile set to the
  // chosen path, on OK.
  std::function<bool(QString& MapFile)> EditMapFile;
  // Loads the map the "Map File" setting names when it exists and is not
  // the map on show.
  std::function<void()> ReloadMap;
};

// The object's command dialog through the bridge's object road, filled from
// it and written back on OK; returns the object edited. Kinds without a
// dialog are returned untouched.
TGenericMissionObject* EditThroughBridge(THoVEditBridge& Bridge, TGenericMissionObject* Obj);

// Edits the selected node's object. The document is marked modified before
// any dialog opens; a top-level node or one without an object is left alone.
// Failures of the reported kinds are reported as "Edit Tree View Item".
void TreeItemProperties(QTreeWidget* Tree, const TPropertiesRoad& Road);

// Turns one of the five settings over in place (alliance, Reveal Entire
// Map, Pre-allow All Buildings, mission type, AI Auto Build); false for any
// other kind.
bool ToggleSetting(TGenericMissionObject& Obj, bool Multiplayer);

// Rebuilds the node's caption and tree picture from its object after an
// edit. Values outside their lists give "Unknown" and keep the picture.
void SetItemCaption(QTreeWidgetItem* Node, TGenericMissionObject& Obj);

}  // namespace treeedit
