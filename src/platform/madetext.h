#pragma once
// Texts joined from pieces that are the same nearly every time, such as a
// caption made of the window's words and a number. Each is made once and
// handed out again while its pieces stay the same, so that every use shares
// one string instead of joining (and allocating) anew: a load builds the
// same captions for every team it reads.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <charconv>
#include <initializer_list>

namespace madetext {

// A number's decimal digits as QString::number writes them, as a piece.
class Digits {
 public:
  explicit Digits(long long Number) {
    std::array<char, 24> bytes{};
    const std::to_chars_result end = std::to_chars(bytes.data(), bytes.data() + bytes.size(), Number);
    size_ = end.ptr - bytes.data();
    for (qsizetype i = 0; i < size_; ++i) text_[std::size_t(i)] = char16_t(bytes[std::size_t(i)]);
  }
  QStringView View() const { return QStringView(text_.data(), size_); }

 private:
  std::array<char16_t, 24> text_{};
  qsizetype size_ = 0;
};

// One text made of pieces: the same string while the pieces are the same.
class Joined {
 public:
  const QString& Of(std::initializer_list<QStringView> Pieces) {
    if (!Same(Pieces)) {
      pieces_.clear();
      text_.clear();
      for (const QStringView piece : Pieces) {
        pieces_.append(piece.toString());
        text_.append(piece);
      }
      made_ = true;
    }
    return text_;
  }

 private:
  bool Same(std::initializer_list<QStringView> Pieces) const {
    if (!made_ || qsizetype(Pieces.size()) != pieces_.size()) return false;
    qsizetype k = 0;
    for (const QStringView piece : Pieces) {
      if (pieces_.at(k++) != piece) return false;
    }
    return true;
  }

  bool made_ = false;
  QStringList pieces_;
  QString text_;
};

// Joined texts for the numbers 0 to N - 1 (a team, a row); any other
// number is joined anew each time.
template <std::size_t N>
class JoinedByNumber {
 public:
  QString Of(long long Number, std::initializer_list<QStringView> Pieces) {
    if (Number < 0 || Number >= static_cast<long long>(N)) {
      QString text;
      for (const QStringView piece : Pieces) text.append(piece);
      return text;
    }
    return made_[std::size_t(Number)].Of(Pieces);
  }

 private:
  std::array<Joined, N> made_;
};

}  // namespace madetext
