#pragma once
// The first-send screen's rules that need no window: the year list, the orders mode, the filter
// expression of a tab's header and the checks before a send.
#include "court/client/session/ColareRotas.h"

#include <QString>
#include <QStringList>
#include <functional>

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

    // The years from the current exercise down to 2015, newest first.
    static QStringList Anos(int anoAtual);
    // Initial contracts come from purchase orders after 2022 (a year that is not a number is 0).
    static bool ModoPedidos(const QString &ano);
    // The parts joined with " AND ", in the order entity, procurement, contract, term, commitment,
    // contractor code, name, document.
    static QString MontarFiltro(const TFiltrosTransmissao &f);
    // The official-environment question for programmers and support: false ends the send.
    static bool ConfirmarAmbiente(bool programadorOuSuporte, TColareAmbiente ambiente,
                                  const std::function<bool(const QString &)> &perguntarSimNao);
    // The error that stops a send for want of a representation or token; empty when both are there.
    static QString ErroCredencial(bool temRepresentacao, const QString &token);
    // A pasted document text: digits, ".", "%", "/" and "-" only, not blank.
    static bool ColagemDocValida(const QString &texto);
    // A typed character of a document edit.
    static bool TeclaDocValida(QChar c);
};
