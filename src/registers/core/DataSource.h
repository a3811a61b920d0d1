#pragma once
// The link between a window and the dataset it edits: which dataset, whether typing starts an edit,
// and a notification whenever the dataset's state changes (or another dataset is bound).
#include "foundation/data/ClientDataSet.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject *parent = nullptr) : QObject(parent) {}

    TClientDataSet *DataSet() const { return m_ds; }
    void SetDataSet(TClientDataSet *ds);
    bool AutoEdit() const { return m_autoEdit; }
    void SetAutoEdit(bool on) { m_autoEdit = on; }
    // dsInactive without a dataset.
    TDataSetState State() const;
    // True when the bound dataset is being edited or inserted.
    bool EmEdicao() const;

signals:
    void StateChange();

private:
    QPointer<TClientDataSet> m_ds;
    QMetaObject::Connection m_conexao;
    QMetaObject::Connection m_destruido;
    bool m_autoEdit = true;
};
