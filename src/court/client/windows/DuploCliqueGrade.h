#pragma once
// The grid's double click wherever it falls in the list area, on a row or below the last one (an
// empty list included), as the suite's grids take it.
#include <QAbstractItemView>
#include <QEvent>
#include <QMouseEvent>
#include <functional>

class TDuploCliqueGrade : public QObject {
public:
    // Owned by the grid; `acao` runs on each left double click of its list area.
    TDuploCliqueGrade(QAbstractItemView *grade, std::function<void()> acao)
        : QObject(grade), m_acao(std::move(acao)) {
        grade->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            m_acao();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_acao;
};
