/*
 * Follows one dataset at a time and passes its state changes on to listeners, along with its
 * replacement and its destruction.
 */
#include "registers/core/DataSource.h"

void TDataSource::SetDataSet(TClientDataSet *ds) {
    if (ds == m_ds)
        return;
    // Without this, the dataset bound before would go on raising StateChange here.
    disconnect(m_conexao);
    disconnect(m_destruido);
    m_ds = ds;
    if (ds) {
        m_conexao = connect(ds, &TClientDataSet::StateChanged, this, &TDataSource::StateChange);
        m_destruido = connect(ds, &QObject::destroyed, this, &TDataSource::StateChange);
    }
    emit StateChange();
}

TDataSetState TDataSource::State() const {
    return m_ds ? m_ds->State() : TDataSetState::dsInactive;
}

bool TDataSource::EmEdicao() const {
    const TDataSetState s = State();
    return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert;
}
