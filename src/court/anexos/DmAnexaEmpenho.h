#pragma once
// The contract and publication PDFs of a commitment (DESPES), stored together with both court keys
// cleared, so that the contract layouts upload them again on their next send; and the commitment
// search behind it.
#include "court/anexos/ContextoAnexos.h"

class TdmAnexaEmpenho : public TBaseAnexos {
public:
    explicit TdmAnexaEmpenho(TContextoAnexos ctx);

    TFDQuery cdsDespes;
    QString componenteFocus;

    // Opens cdsDespes on the commitment of that key (of the client record's entity database).
    void AbrirEmpenho(int pkemp);
    void FecharEmpenho() { cdsDespes.Close(); }
    // The keys (PKEMP) of the commitments numbered `nempg`, of the entities the user may see.
    QList<int> LocalizarPorNumero(const QString &nempg) const;
    // Validates and stores both files; false: nothing written, focus `componenteFocus` when set.
    bool salvar(const QString &empenho, const QString &caminhoPDF, const QString &caminhoPDFPub);
};

struct TFiltros {
    QString empenho, numLicit, contrato, historicoEmp, dtEmpDe, dtEmpAte, empresa, funcional, catec,
        nomeFornecedor, cpfCnpj;
    int cbEmpresaIndex = -1;
    bool pagos = false, aPagar = false, liquidados = false, aLiquidar = false, orcamentarios = false,
         extras = false, restos = false;
};

class TdmLocalizaEmpenho : public TBaseAnexos {
public:
    explicit TdmLocalizaEmpenho(TContextoAnexos ctx);

    TFDQuery QUERY1;
    TFDQuery Query2;
    TFiltros filtros;
    QString campos_parametros, tabela_parametro;

    void formActivate();
    // Entity items and codes; `atual` is the index of the client record's entity (-1: none).
    void preencheComboEntidade(QStringList &itens, QStringList &valores, int &atual) const;
    void procurar();
    // The WHERE conditions of `filtros` (without "WHERE"), their values into `params`.
    QString Condicoes(QVariantMap &params) const;
};
