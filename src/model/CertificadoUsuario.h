#pragma once
// A user's digital certificate, a DG_SENHA_ASSINATURA row. The columns carry the field names
// without the leading F (CODUSU, CERT_TIPO, ..., CERT_SENHA).
#include "model/Modelo.h"

#include <memory>
#include <vector>

class TCertificadoUsuario : public TModel {
public:
    TCertificadoUsuario() = default;                                 // empty streams
    TCertificadoUsuario(const TCertificadoUsuario &outro) = default; // every field and stream copied
    TCertificadoUsuario &operator=(const TCertificadoUsuario &outro) = default;
    QString ClassName() const override { return QStringLiteral("TCertificadoUsuario"); }

    QString FCodUsu;
    QString FCert_Tipo; // "A1" (held as a file) or "A3"
    QString FCert_Id;
    QString FCert_Vencimento; // "dd/mm/yyyy[ hh:nn:ss]"
    QString FCert_Certificadora;
    QString FCert_Serial;
    QString FCert_RazaoSocial;
    QString FCert_CNPJ;
    QString FCert_Assinar;
    QByteArray FCert_Arquivo; // the PFX bytes
    QString FEmpenho;
    QString FLiquidacao;
    QString FOrdemPg;
    QString FCancelaDocs;
    int FLibTotEmpenho = 0;
    int FLibTotLiquida = 0;
    int FLibTotOrdPag = 0;
    QByteArray FCert_CertPem;
    QByteArray FCert_CertNoKeysPem;
    QByteArray FCert_ServerKey;
    QString FCert_Senha; // enciphered

protected:
    void DoLoadFromDataSet(TClientDataSet &ds) override;
    void DoSaveToDataSet(TClientDataSet &ds) const override;
};

using TListaCertificadosUsuario = std::vector<std::unique_ptr<TCertificadoUsuario>>;
