#pragma once
// The data module of the homologation screen: it owns one member per layout (the rectification
// request included), asks the court's web service which sends of the municipality still await
// homologation, hands each member the lines of its own siglas, runs the member's homologation
// into the error log and opens a send's receipt or homologation PDF in the browser.
#include "court/reenvio/OperacaoMembrosColare.h"

class TDMHomologarColare : public TDMOperacaoMembrosColare {
    Q_OBJECT
public:
    static inline const QString kMsgErroBusca = QStringLiteral("Erro ao buscar envios não homologados.");

    // Empty fabrica: the program's members; empty navegador: the system's browser.
    explicit TDMHomologarColare(QObject *parent = nullptr, TContextoLayoutColare contexto = {},
                                TFabricaMembroColare fabrica = {}, TAbrirNavegador navegador = {});
    ~TDMHomologarColare() override;

    // The court's list for the layout, handed to its member. The order-based initial contract asks
    // with the siglas of the initial contract. The log keeps the rows of the last homologation run.
    void ListarRegistrosNaoHomologados(TMembroColare m);
    // The member's homologation of its ticked rows, into a fresh log.
    void Homologar(TMembroColare m);

    void visualizaReciboDeEnvio(const QString &recibo);
    void visualizaPDFHomologacao(const QString &recibo);

    // Lines "id;month;year;receipt" of the sends of those siglas, in the order of the reply. A line
    // that does not hold a plain id, a month 01-12, a four-digit year and a plain receipt is
    // dropped with an error row (the reply comes from a service without a login, and its receipts
    // choose what is signed).
    QStringList BuscarEnviosNaoHomologados(const QString &SiglaPrestacao, const QString &SiglaLayout);

    // The municipality's IBGE code (default: the client record of the session).
    std::function<QString()> CodigoMunicipio;

private:
    void RESTRequestHTTPProtocolError(TRESTRequest &Sender);

    TRESTClient RESTClient;
    TRESTRequest RESTRequest;
    TRESTResponse RESTResponse;
};
