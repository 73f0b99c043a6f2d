#pragma once
// Installs a DialogText holding the English vocabulary for the lifetime of
// the object and puts back whatever was there before.

#include "mission/udialogtext.h"

class EnglishVocabulary {
 public:
  EnglishVocabulary() : previous_(DialogText) {
    text_.LoadTexts();
    DialogText = &text_;
  }
  ~EnglishVocabulary() { DialogText = previous_; }

  EnglishVocabulary(const EnglishVocabulary&) = delete;
  EnglishVocabulary& operator=(const EnglishVocabulary&) = delete;

 private:
  THoVDialogTextObject text_;
  THoVDialogTextObject* previous_;
};
