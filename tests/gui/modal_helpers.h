#pragma once

// Driving modal dialogs and grid headers from a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace quillon::test {

// Runs `act` on the next modal widget of that kind once it is open; another kind is closed so that
// the test fails instead of hanging.
template <class W>
void OnModal(std::function<void(W*)> act) {
  QTimer::singleShot(0, [act] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!w) {
      ADD_FAILURE() << "expected window not open";
      if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
      return;
    }
    act(w);
  });
}

// A mouse click on a column's header button.
inline void ClickHeader(QTableWidget* grid, int column) {
  QHeaderView* h = grid->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(h->sectionViewportPosition(column) + 4, h->height() / 2));
}

}  // namespace quillon::test
