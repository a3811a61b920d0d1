#pragma once
// Saving the current row of a register window: post, one transaction on the connection (started
// when none is active), the pending changes applied with no error limit, rolled back when the
// database refuses a row, otherwise committed, and the user told how it went.
#include "foundation/data/ClientDataSet.h"
#include "foundation/db/FDConnection.h"

#include <QString>

struct TResultadoGravacao {
    bool Gravado = false;
    QString Erro; // the message shown when it failed (empty when the refusal went to a reconcile handler)
};

class TGravacaoRegistro {
public:
    // With `mensagemSucesso` empty nothing is shown on success.
    static TResultadoGravacao Gravar(TClientDataSet &ds, TFDConnection &conexao,
                                     const QString &mensagemSucesso = MensagemSucesso());
    static QString MensagemSucesso() { return QStringLiteral("Registro gravado com Sucesso!!!"); }
    // "Erro ao Gravar!!!" + CR + "Erro: " + the message.
    static QString MensagemErro(const QString &erro);
};
