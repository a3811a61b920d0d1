#pragma once
// The supplier search (DESFOR of the client record's entity database) and the code-and-description
// lookups of the order search. The lookups' tables and columns are fixed here: nothing typed reaches
// the SQL text.
#include "court/anexos/ContextoAnexos.h"

struct TCriteriosFornecedor {
    QString Nome, CnpjCpf, Codigo, Fantasia, Banco, Agencia, Conta;
    int Tipo = 0;     // 0 all, 1 with contract, 2 with agreement, 3 with CRC
    int Bloqueio = 0; // 0 all, 1 not blocked, 2 blocked, 3 warning only
};

class TPesqFornecedor : public TBaseAnexos {
public:
    explicit TPesqFornecedor(TContextoAnexos ctx);
    TFDQuery QueryFor;
    TFDQuery CdsDesfor_Atividades;
    TCriteriosFornecedor criterios;

    void Pesquisar();
    // The activities of the current supplier.
    void AbrirAtividades();

    struct TDocumento {
        QString Texto; // formatted
        bool Valido;
        bool Cnpj;
    };
    // The edit's text on leaving: digits only; under 14 characters a CPF, else a CNPJ (the
    // alphanumeric CNPJ keeps its letters), formatted; whether its check digits hold.
    static TDocumento FormataDocumento(const QString &texto);
    // The document's digits (and the letters of an alphanumeric CNPJ, in capitals).
    static QString SoDocumento(const QString &texto);
    // Whether the grid marks the value (a CNPJ or CPF whose check digits fail).
    static bool DocumentoMarcado(const QString &valor);
};

// The lookups the order search opens.
enum class TTipoPesquisaCodigo { CentroCusto, Destino };

class TPesquisaCodigo : public TBaseAnexos {
public:
    TPesquisaCodigo(TContextoAnexos ctx, TTipoPesquisaCodigo tipo);
    TFDQuery query1;
    QString Titulo() const;
    // The column the caller reads ("Descricao" or "DESTINO").
    QString CampoResultado() const;
    // With a description: the rows whose searched column contains it anywhere, ordered by it. Only
    // the valid rows when asked and the result has a VALIDO column (TRUE or 'S').
    void Pesquisar(const QString &descricao, const QString &codigo = {}, bool somenteValidos = false);

private:
    TTipoPesquisaCodigo m_tipo;
};
