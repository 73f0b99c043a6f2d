#pragma once
// Reaching the controls of an open dialog by their names, as a scripted
// modal run does, and picking a list row the way a user does.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>
#include <stdexcept>
#include <string>

namespace dialogcontrols {

// A control of the open form by its name; a missing one fails the test.
template <class T>
T& Child(QDialog& Form, const char* Name) {
  T* w = Form.findChild<T*>(QLatin1String(Name));
  if (!w) throw std::runtime_error(std::string("no control ") + Name);
  return *w;
}

inline QSpinBox& Spin(QDialog& Form, const char* Name) { return Child<QSpinBox>(Form, Name); }
inline QComboBox& List(QDialog& Form, const char* Name) { return Child<QComboBox>(Form, Name); }
inline QCheckBox& Check(QDialog& Form, const char* Name) { return Child<QCheckBox>(Form, Name); }

// What a user's pick does: the row changes and the list reports it.
inline void Pick(QComboBox& Box, int Row) {
  Box.setCurrentIndex(Row);
  emit Box.activated(Row);
}

}  // namespace dialogcontrols
