#pragma once
// What the court's operation screens (first send, resend and rectification, homologation) share:
// the error log the layouts fill during one operation (cdsLog: TIPO, MSG_ERRO, SOLUCAO, ARQUIVO,
// DETALHE_ERRO) and the screen's entity lists.
#include "court/layouts/LayoutColare.h"
#include "foundation/data/ClientDataSet.h"

#include <QObject>
#include <QStringList>

class TDMOperacaoColare : public QObject {
    Q_OBJECT
public:
    explicit TDMOperacaoColare(QObject *parent = nullptr, TContextoLayoutColare contexto = {});

    // One row; texts longer than their field are cut to it.
    void Log(const QString &Tipo, const QString &Msg, const QString &Detalhe, const QString &Solucao,
             const QString &Arquivo);

    // Both lists cleared, then (when any entity qualifies) an empty entry and "code - name" / code.
    // The codes of every entity the user may see, incorporated ones included: what "all entities"
    // of the lists stands for.
    QStringList EntidadesPermitidas(const QString &CodigoUsuario);
    void PreencherComboEntidadesComValues(QStringList &Items, QStringList &Values,
                                          const QString &CodigoUsuario, bool ApenasEntidadesPermitidas);

    TClientDataSet cdsLog;

protected:
    // Empties the log and hands the layout a callback into it for the operation that follows. The
    // layout keeps the callback past the call: it holds a guarded pointer, never a dangling one.
    template <class TLayout> void PrepararOperacao(TLayout &layout) {
        IniciarLog();
        layout.SetAddLog(NovoCallback());
    }
    TProcGenerica NovoCallback();
    void IniciarLog();
    const TContextoLayoutColare &Contexto() const { return m_contexto; }

private:
    TContextoLayoutColare m_contexto;
};
