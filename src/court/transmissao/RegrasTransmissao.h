#pragma once
// The first-send screen's rules that need no window: the year list, the orders mode, the filter
// expression of a tab's header and the checks before a send.
#include "court/client/session/ColareRotas.h"

#include <QString>
#include <QStringList>
#include <functional>

class TClientDataSet;

// The header filters of a layout tab; empty members take no part.
struct TFiltrosTransmissao {
    QString Entidade;      // the entity code of the chosen entry (empty: all entities)
    QString Licitacao;     // masked "999999/99"
    QString Contrato;      // masked "9999/99"
    QString CampoContrato; // "CODIGO" (initial contract) or "CONTRATO" (amendment, termination)
    QString Termo;         // masked "99999/99"
    QString Empenho;       // digits
    QString Contratado;    // digits
    QString NomeContratado;
    QString DocContratado;
    // With no entity chosen, the rows are kept to the entities the user may see (the entity list's
    // codes): "all entities" means all of those, never the whole database.
    bool ApenasEntidades = false;
    QStringList Entidades = {};
};

// The user's certificate as the homologation checks see it.
struct TCertificadoHomologacao {
    bool Kestrova = false; // the maker's shared certificate
    QString Tipo;          // "A1": held as a file
    QString Senha;         // as stored
};

class TRegrasTransmissao {
public:
    TRegrasTransmissao() = delete;

    static inline const QString kMsgAmbienteOficial = QStringLiteral(
        "ATENÇÃO: Você está enviando as informações pro ambiente oficial do Colare.\r\n\r\n"
        "Não é recomendado a transmissão para o ambiente oficial porque o Colare gera chaves de "
        "identificação.\r\nDeseja continuar mesmo assim?");
    static inline const QString kMsgSemRepresentacao =
        QStringLiteral("Representação do usuário não definida. Por favor entre em contato com o suporte.");
    static inline const QString kMsgSemToken = QStringLiteral(
        "Chave de autorização da representação não definida. Por favor entre em contato com o suporte.");

    // The years 2026 down to 2015, newest first, whatever year the clock gives.
    static QStringList Anos();
    // Initial contracts come from purchase orders after 2022 (a year that is not a number is 0).
    static bool ModoPedidos(const QString &ano);
    // The parts joined with " AND ", in the order entity, procurement, contract, term, commitment,
    // contractor code, name, document.
    static QString MontarFiltro(const TFiltrosTransmissao &f);
    // The rectification tab's condition on the request's siglas (a leading and a trailing blank).
    static QString FiltroRetificacao(const QString &siglaPrestacao, const QString &siglaLayout);
    // Before acting on the ticked rows: ticked rows that the user's filter hides are unticked, then
    // the list shows the ticked rows only. False when none is left.
    static bool FiltrarMarcadosVisiveis(TClientDataSet &ds, const QString &campo);
    // The official-environment question for programmers and support: false ends the send.
    static bool ConfirmarAmbiente(bool programadorOuSuporte, TColareAmbiente ambiente,
                                  const std::function<bool(const QString &)> &perguntarSimNao);
    static inline const QString kMsgA1SemSenha = QStringLiteral(
        "Foi implementada uma nova rotina de homologação de envios para certificados do tipo A1. Por favor "
        "configure seu certificado digital novamente!");
    static inline const QString kMsgA1Confirmar = QStringLiteral(
        "O sistema irá baixar o PDF de homologação, assinar digitalmente com o certificado digital vinculado "
        "ao "
        "usuário, e enviar o PDF de homologação assinado ao COLARE! \r\n\r\nDeseja Continuar?");
    // The checks before a homologation: an A1 certificate (not the maker's) needs its password and
    // the user's yes to have the court's PDF signed; then the official-environment question.
    // perguntar(texto, simPadrao) is true for Yes.
    static bool ConfirmarHomologacao(const TCertificadoHomologacao &certificado, bool programadorOuSuporte,
                                     TColareAmbiente ambiente,
                                     const std::function<void(const QString &)> &avisar,
                                     const std::function<bool(const QString &, bool)> &perguntar);
    // The error that stops a send for want of a representation or token; empty when both are there.
    static QString ErroCredencial(bool temRepresentacao, const QString &token);
    // A pasted document text: digits, ".", "%", "/" and "-" only, not blank.
    static bool ColagemDocValida(const QString &texto);
    // A typed character of a document edit.
    static bool TeclaDocValida(QChar c);
};
