#pragma once
// The login handoff: asks the suite's main program who is logged in. A hidden form, created by the
// main window, used once and freed.
//
// The exchange goes over the local message channel of TCanalLocal: the module connects to the
// channel named after the main program's window class, sends its request record and waits, with
// pending events processed, for the reply record on the same connection.
// Our own design on top of the records: the peer must run as the same user (SO_PEERCRED), and the
// password the reply carries is deciphered only to be wiped; it is neither kept nor written anywhere.
#include "foundation/utils/EvCriptografa.h"
#include "shell/CanalLocal.h"
#include "shell/ConfiguracaoHandoff.h"

#include <QDialog>
#include <QString>

class QLabel;

class TFrmMessageModulo : public QDialog {
    Q_OBJECT
public:
    static inline const QString kMsgSemModuloPrincipal =
        QStringLiteral("Este Módulo só pode ser aberto pelo Módulo Principal.");
    static inline const QString kMsgEcoInvalido =
        QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal.");
    static inline const QString kMsgNaoLogado =
        QStringLiteral("Entre com o Usuário e Senha no Módulo Principal.");

    explicit TFrmMessageModulo(QWidget *owner = nullptr,
                               const TConfiguracaoHandoff &config = TConfiguracaoHandoff::Carregar());
    ~TFrmMessageModulo() override;

    // Sends the request and returns once the reply was handled, the peer hung up or the wait ran out.
    // Raises EZuvError kMsgSemModuloPrincipal when no main program listens on the channel, or when the
    // one that listens runs as another user; ECanalLocal when the channel folder is not the user's own.
    void SolicitaUsuarioLogado();
    // Handles the reply record.
    void WMRespostaModuloPrincipal(const QByteArray &registro);

    // Replaces the peer's user lookup (tests simulate a peer of another user).
    void SetLeitorUidPar(TCanalLocal::TLeitorUidPar leitor) { m_leitorUid = std::move(leitor); }
    // The identifier sent as the module's handle (our process id).
    QString HandleModulo() const;

    QString FChaveSolicitacao;
    bool FSolicitacaoOk = false;
    QString FMensagemResposta;
    QString FUsuarioQUVA;
    QString FLoginQUVA;
    QString FCodigoQUVA;
    QString FVersaoFBQUVA;

    TEvCriptografa CripAutenticacao;

protected:
    void FormCreate();

private:
    TConfiguracaoHandoff m_config;
    TCanalLocal::TLeitorUidPar m_leitorUid;
    QLabel *m_label = nullptr;
};
