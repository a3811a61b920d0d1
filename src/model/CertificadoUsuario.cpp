/*
 * Copies a certificate between its fields and the current row of a dataset, column by column, with
 * no validation or conversion of meaning. The two methods cover the same columns, so a new field
 * has to be added to both or it is lost on one of the two ways. Neither moves the cursor nor
 * posts: the caller positions the row for reading, and opens it for insertion or editing before
 * saving and posts it afterwards.
 */
#include "model/CertificadoUsuario.h"

void TCertificadoUsuario::DoLoadFromDataSet(TClientDataSet &ds) {
    FCodUsu = LerTexto(ds, QStringLiteral("CODUSU"));
    FCert_Tipo = LerTexto(ds, QStringLiteral("CERT_TIPO"));
    // The expiry stays the text found in the row, so a form written by another program survives a
    // load and a save; the repository parses it when it has to compare dates.
    FCert_Id = LerTexto(ds, QStringLiteral("CERT_ID"));
    FCert_Vencimento = LerTexto(ds, QStringLiteral("CERT_VENCIMENTO"));
    FCert_Certificadora = LerTexto(ds, QStringLiteral("CERT_CERTIFICADORA"));
    FCert_Serial = LerTexto(ds, QStringLiteral("CERT_SERIAL"));
    FCert_RazaoSocial = LerTexto(ds, QStringLiteral("CERT_RAZAOSOCIAL"));
    FCert_CNPJ = LerTexto(ds, QStringLiteral("CERT_CNPJ"));
    FCert_Assinar = LerTexto(ds, QStringLiteral("CERT_ASSINAR"));
    FCert_Arquivo = LerStream(ds, QStringLiteral("CERT_ARQUIVO"));
    FEmpenho = LerTexto(ds, QStringLiteral("EMPENHO"));
    FLiquidacao = LerTexto(ds, QStringLiteral("LIQUIDACAO"));
    FOrdemPg = LerTexto(ds, QStringLiteral("ORDEMPG"));
    FCancelaDocs = LerTexto(ds, QStringLiteral("CANCELADOCS"));
    FLibTotEmpenho = LerInteiro(ds, QStringLiteral("LIBTOTEMPENHO"));
    FLibTotLiquida = LerInteiro(ds, QStringLiteral("LIBTOTLIQUIDA"));
    FLibTotOrdPag = LerInteiro(ds, QStringLiteral("LIBTOTORDPAG"));
    FCert_CertPem = LerStream(ds, QStringLiteral("CERT_CERTPEM"));
    FCert_CertNoKeysPem = LerStream(ds, QStringLiteral("CERT_CERTNOKEYSPEM"));
    FCert_ServerKey = LerStream(ds, QStringLiteral("CERT_SERVERKEY"));
    // Taken as stored: the password is not deciphered here, nor enciphered on saving, so whoever
    // fills the field supplies the final form.
    FCert_Senha = LerTexto(ds, QStringLiteral("CERT_SENHA"));
}

void TCertificadoUsuario::DoSaveToDataSet(TClientDataSet &ds) const {
    // The user code is the one text trimmed on the way out; the other texts are written as they
    // are held.
    GravarTexto(ds, QStringLiteral("CODUSU"), FCodUsu.trimmed());
    GravarTexto(ds, QStringLiteral("CERT_TIPO"), FCert_Tipo);
    GravarTexto(ds, QStringLiteral("CERT_ID"), FCert_Id);
    GravarTexto(ds, QStringLiteral("CERT_VENCIMENTO"), FCert_Vencimento);
    GravarTexto(ds, QStringLiteral("CERT_CERTIFICADORA"), FCert_Certificadora);
    GravarTexto(ds, QStringLiteral("CERT_SERIAL"), FCert_Serial);
    GravarTexto(ds, QStringLiteral("CERT_RAZAOSOCIAL"), FCert_RazaoSocial);
    GravarTexto(ds, QStringLiteral("CERT_CNPJ"), FCert_CNPJ);
    GravarTexto(ds, QStringLiteral("CERT_ASSINAR"), FCert_Assinar);
    GravarStream(ds, QStringLiteral("CERT_ARQUIVO"), FCert_Arquivo);
    GravarTexto(ds, QStringLiteral("EMPENHO"), FEmpenho);
    GravarTexto(ds, QStringLiteral("LIQUIDACAO"), FLiquidacao);
    GravarTexto(ds, QStringLiteral("ORDEMPG"), FOrdemPg);
    GravarTexto(ds, QStringLiteral("CANCELADOCS"), FCancelaDocs);
    GravarInteiro(ds, QStringLiteral("LIBTOTEMPENHO"), FLibTotEmpenho);
    GravarInteiro(ds, QStringLiteral("LIBTOTLIQUIDA"), FLibTotLiquida);
    GravarInteiro(ds, QStringLiteral("LIBTOTORDPAG"), FLibTotOrdPag);
    GravarStream(ds, QStringLiteral("CERT_CERTPEM"), FCert_CertPem);
    GravarStream(ds, QStringLiteral("CERT_CERTNOKEYSPEM"), FCert_CertNoKeysPem);
    GravarStream(ds, QStringLiteral("CERT_SERVERKEY"), FCert_ServerKey);
    GravarTexto(ds, QStringLiteral("CERT_SENHA"), FCert_Senha);
}
