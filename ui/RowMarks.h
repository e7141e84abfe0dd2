#pragma once

#include <QObject>
#include <QString>
#include <vector>

namespace velmora {

// What the grid shows of a row beyond its cells: that applying will not rename it as asked
// (or could not), or that it moves the file into another folder, and why. The window sets
// the marks; the grid's model reads them.
class RowMarks : public QObject {
  Q_OBJECT

 public:
  enum class Kind { kNone, kWarning, kMove };
  struct Mark {
    Kind kind = Kind::kNone;
    QString reason;
  };

  using QObject::QObject;

  // The mark of table row `row`; none for a row without one.
  const Mark& mark(int row) const;
  // `marks` holds the marks of rows 0, 1, ...
  void Set(std::vector<Mark> marks);
  void Clear();

 signals:
  void changed();

 private:
  std::vector<Mark> marks_;
};

}  // namespace velmora
