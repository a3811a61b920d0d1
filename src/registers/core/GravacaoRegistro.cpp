#include "registers/core/GravacaoRegistro.h"

#include "foundation/core/Dialogs.h"
#include "foundation/core/ErrosBanco.h"
#include "foundation/db/TransacaoEscopo.h"

QString TGravacaoRegistro::MensagemErro(const QString &erro) {
    // the engine's own text only when no Portuguese one is known for it
    return QStringLiteral("Erro ao Gravar!!!") + QChar(u'\r') + QStringLiteral("Erro: ") +
           TraduzErroBanco(erro).value_or(erro);
}

TResultadoGravacao TGravacaoRegistro::Gravar(TClientDataSet &ds, TFDConnection &conexao,
                                             const QString &mensagemSucesso) {
    TResultadoGravacao r;
    try {
        if (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert)
            ds.Post();
        TTransacaoEscopo transacao(conexao);
        if (ds.ChangeCount() > 0 && ds.ApplyUpdates(-1) > 0) {
            // The refused rows went to the dataset's reconcile handler; the user's row stays pending.
            transacao.Rollback();
            return r;
        }
        transacao.Commit();
        r.Gravado = true;
    } catch (const EZuvError &e) {
        r.Erro = e.Message();
    } catch (const std::exception &e) {
        r.Erro = QString::fromUtf8(e.what());
    }
    if (!r.Gravado) {
        ExibeMensagem(MensagemErro(r.Erro), TMsgDlgType::mtError, mbOK);
        return r;
    }
    if (!mensagemSucesso.isEmpty())
        ExibeMensagem(mensagemSucesso, TMsgDlgType::mtInformation, mbOK);
    return r;
}
