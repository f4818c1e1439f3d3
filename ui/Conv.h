#pragma once

#include <QMainWindow>
#include <QSize>
#include <exception>
#include <memory>

#include "ui/Conversion.h"

class QThread;

namespace Ui {
class TfrmConv;
}

// The main window: the user picks the cipher and the direction, types or pastes the text into the
// input box, presses 実行 and reads the result in the output box. Its menu ends the program or
// opens the About window. It keeps no state beyond what its controls show, and the conversion
// that is running, if one is.
class TfrmConv : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmConv(QWidget* parent = nullptr);
  ~TfrmConv() override;

  // How long a press of 実行 waits for its conversion before it shows the busy state and lets the
  // window go on (0: never, not even for a conversion that is over at once).
  void SetMomentMs(int moment) { momentMs_ = moment; }

 signals:
  // A conversion has shown its output, its marks and, after a failure, its box.
  void conversionShown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void btnExecuteClick();
  void About1Click();
  void Exit1Click();

 private:
  void StartConversion();
  void FinishConversion();
  void ShowConversion(const WindowConversion& conversion, bool sameInput);
  void ShowBusy(bool busy);
  void PlaceBoxes();
  void FollowFocusWithRing();

  std::unique_ptr<Ui::TfrmConv> ui;
  QSize laidOutSize_;  // the client size that the controls were laid out for
  // A conversion of a short text is over by then, as if it had run in the handler.
  int momentMs_ = 150;

  // The conversion that is running: its thread, the input's revision when it began, and what it
  // gives or throws.
  QThread* worker_ = nullptr;
  int inputRevision_ = 0;
  WindowConversion conversion_;
  std::exception_ptr error_;
};

extern TfrmConv* frmConv;
