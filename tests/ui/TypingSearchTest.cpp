// Selecting a path-list entry by typing its beginning, on a clock the test sets.
#include <QTest>
#include <cstdint>

#include "ui/TypingSearch.h"

using velmora::TypingSearch;

namespace {
const QStringList kEntries = {"/music/Alpha.mp3", "/music/alps.mp3", "/music/Бета.mp3",
                              "/music/beta.mp3"};
}

class TypingSearchTest : public QObject {
  Q_OBJECT

 private slots:
  // Each key is typed at its time in ms; `selected` is what the last key selects.
  void selectsTheFirstEntryBeginningWithTheTypedText_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("collected");
    const QString prefix = "/music/";
    QStringList typed;
    QList<int> fast;
    for (int i = 0; i < prefix.size(); ++i) {
      typed << prefix.mid(i, 1);
      fast << i * 100;
    }
    QTest::newRow("letter case ignored")
        << (typed + QStringList{"A", "L", "P", "S"}) << (fast + QList<int>{700, 800, 900, 1000})
        << 1 << "/music/ALPS";
    QTest::newRow("Cyrillic") << (typed + QStringList{"б", "Е"}) << (fast + QList<int>{700, 800})
                              << 2 << "/music/бЕ";
    QTest::newRow("499 ms apart still collects")
        << QStringList{"/", "m"} << QList<int>{0, 499} << 0 << "/m";
    QTest::newRow("500 ms apart starts afresh")
        << QStringList{"/", "m"} << QList<int>{0, 500} << -1 << "m";
    QTest::newRow("no entry begins so")
        << (typed + QStringList{"x"}) << (fast + QList<int>{700}) << -1 << "/music/x";
    QTest::newRow("Backspace takes the last character back")
        << (typed + QStringList{"b", "x", "\b"}) << (fast + QList<int>{700, 800, 900}) << 3
        << "/music/b";
    QTest::newRow("Backspace to nothing selects the first entry")
        << QStringList{"/", "\b"} << QList<int>{0, 100} << 0 << "";
  }
  void selectsTheFirstEntryBeginningWithTheTypedText() {
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, times);
    QFETCH(int, selected);
    QFETCH(QString, collected);
    std::int64_t now = 0;
    TypingSearch search([&now] { return now; });
    int found = -2;
    for (int i = 0; i < keys.size(); ++i) {
      now = times[i];
      found = search.Type(keys[i], static_cast<int>(kEntries.size()),
                          [](int k) { return kEntries[k]; });
    }
    QCOMPARE(found, selected);
    QCOMPARE(search.collected(), collected);
  }

  void takesPrintableKeysAndBackspaceOnly() {
    QVERIFY(TypingSearch::Takes("a"));
    QVERIFY(TypingSearch::Takes("Ж"));
    QVERIFY(TypingSearch::Takes(" "));
    QVERIFY(TypingSearch::Takes("\b"));
    QVERIFY(!TypingSearch::Takes("\r"));
    QVERIFY(!TypingSearch::Takes("\x1b"));
    QVERIFY(!TypingSearch::Takes(""));
  }
};

QTEST_APPLESS_MAIN(TypingSearchTest)
#include "TypingSearchTest.moc"
