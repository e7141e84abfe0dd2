#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

class QLabel;
class QProgressBar;

namespace velmora {

class GridWays;
class MediaDevice;
class Reporter;

// The player's commands and its display: the panel caption, the progress bar and the
// status line, refreshed by Timer1 every 1000 ms from Play until Stop. The commands throw
// on failure; the main window runs them through its command wrapper.
class PlayerController : public QObject {
  Q_OBJECT

 public:
  PlayerController(MediaDevice& device, const GridWays& grid, QLabel& panel, QProgressBar& progress,
                   Reporter& reporter, QObject* parent = nullptr);

  void Play();
  void Pause();
  void Stop();
  void Prev();
  void Next();

  QTimer& timer() { return displayTimer_; }
  // Closes the media; run when the program ends.
  void Shutdown();

  // "0:4:5": hours, minutes and seconds of a time in ms, without leading zeros.
  static QString FormatTime(std::int32_t ms);

 private:
  void Timer1Timer();
  // Prev and Next: plays on from offsetMs away from the position.
  void Jump(std::int32_t offsetMs);

  MediaDevice& device_;
  const GridWays& grid_;
  QLabel& panel_;
  QProgressBar& progress_;
  Reporter& reporter_;
  QTimer displayTimer_;
  // The played file's path as the user reads it, decoded once for the status line.
  std::string shownFileName_;
};

}  // namespace velmora
