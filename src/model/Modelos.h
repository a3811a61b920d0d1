/*
 * Gives typed, read-only access to single table rows. Each model inherits the column map of
 * TModeloRegistro, and its getters pass their own name as the column key to the inherited
 * conversion, so renaming a key here silently turns the value into "" or 0. A model is filled by
 * LoadFromDataSet first and read afterwards. Because NULL and a column left out of the SELECT read
 * the same, callers that must tell them apart need Contem or Valor.
 */
#pragma once
// Row models of the suite's tables read by the module: entities (TABEMPRESA), the client record
// (CADCLI), procurement processes (CADLIC) and stored documents (DOCUMENTOS_RTF).
#include "model/Modelo.h"

// An entity, a TABEMPRESA row.
class TEntidade : public TModeloRegistro {
public:
    // LerModelo creates the model without arguments before loading it, so this constructor has to
    // stay. Until the load, the text getters give "" and the numeric ones 0.
    TEntidade() = default;
    QString ClassName() const override { return QStringLiteral("TEntidade"); }

    // 0 stands for a NULL as well as for a column the query didn't select.
    int EMPRESA() const { return Inteiro(QStringLiteral("EMPRESA")); }
    QString NOME() const { return Texto(QStringLiteral("NOME")); }
    QString INCORPORADO() const { return Texto(QStringLiteral("INCORPORADO")); }
    int TIPO() const { return Inteiro(QStringLiteral("TIPO")); }
    int CODAUDESP() const { return Inteiro(QStringLiteral("CODAUDESP")); }
    int COD_UNID() const { return Inteiro(QStringLiteral("COD_UNID")); }
    // Kept as text, since a leading zero or a separator would be lost through Inteiro.
    QString CGC() const { return Texto(QStringLiteral("CGC")); }
    // Officers, read by the signature lookup.
    QString NOME_AUTORID() const { return Texto(QStringLiteral("NOME_AUTORID")); }
    QString CARGO_AUTORID() const { return Texto(QStringLiteral("CARGO_AUTORID")); }
    // An eleven-digit CPF doesn't fit a 32-bit int and may begin with 0, hence text here and in
    // the other CPF getters.
    QString CPF_AUTORID() const { return Texto(QStringLiteral("CPF_AUTORID")); }
    QString NOME_CONT() const { return Texto(QStringLiteral("NOME_CONT")); }
    QString CARGO_CONTADOR() const { return Texto(QStringLiteral("CARGO_CONTADOR")); }
    QString CPF_CONT() const { return Texto(QStringLiteral("CPF_CONT")); }
    QString NOME_TESOU() const { return Texto(QStringLiteral("NOME_TESOU")); }
    QString CARGO_TESOU() const { return Texto(QStringLiteral("CARGO_TESOU")); }
    QString CPF_TESOU() const { return Texto(QStringLiteral("CPF_TESOU")); }
    QString NOME_ORDENA() const { return Texto(QStringLiteral("NOME_ORDENA")); }
    QString CARGO_ORDENA() const { return Texto(QStringLiteral("CARGO_ORDENA")); }
    QString CPF_ORDENA() const { return Texto(QStringLiteral("CPF_ORDENA")); }
    QString NOME_FINAN() const { return Texto(QStringLiteral("NOME_FINAN")); }
    QString CARGO_FINAN() const { return Texto(QStringLiteral("CARGO_FINAN")); }
    QString CPF_FINAN() const { return Texto(QStringLiteral("CPF_FINAN")); }
};

// The client record, a CADCLI row.
class TCliente : public TModeloRegistro {
public:
    TCliente() = default;
    QString ClassName() const override { return QStringLiteral("TCliente"); }

    int DB() const { return Inteiro(QStringLiteral("DB")); }
    int EMPRESA() const { return Inteiro(QStringLiteral("EMPRESA")); }
    // Text, so a caller that calculates with the year has to convert it.
    QString MEXER() const { return Texto(QStringLiteral("MEXER")); } // exercise year
    QString EST() const { return Texto(QStringLiteral("EST")); }
    QString CIDADE_IBGE() const { return Texto(QStringLiteral("CIDADE_IBGE")); }
    QString COD_MUNIC() const { return Texto(QStringLiteral("COD_MUNIC")); }
    QString CLNT1() const { return Texto(QStringLiteral("CLNT1")); }
    QString CGC() const { return Texto(QStringLiteral("CGC")); }
    QString CID() const { return Texto(QStringLiteral("CID")); }
};

// A procurement process, a CADLIC row.
class TLicitacao : public TModeloRegistro {
public:
    TLicitacao() = default;
    QString ClassName() const override { return QStringLiteral("TLicitacao"); }

    // Read as 64 bits, because a key above 2147483647 would not fit the int that Inteiro returns.
    qint64 PK_CADLIC() const { return Inteiro64(QStringLiteral("PK_CADLIC")); }
    int NUMLIC() const { return Inteiro(QStringLiteral("NUMLIC")); }
    QString PROCLIC() const { return Texto(QStringLiteral("PROCLIC")); }
    int EMPRESA() const { return Inteiro(QStringLiteral("EMPRESA")); }
    QString CODTCE() const { return Texto(QStringLiteral("CODTCE")); }
};

// Supplies the table name that CarregarLicitacao inserts into its SQL text. An identifier can't be
// a bound parameter, so this must stay a fixed name and never come from input.
class TCADLICTabela {
public:
    static QString GetTabela() { return QStringLiteral("CADLIC"); }
};

// A stored document, a DOCUMENTOS_RTF row; ARQDIGITAL holds the stored file.
class TDocumentosRTF : public TModeloRegistro {
public:
    TDocumentosRTF() = default;
    QString ClassName() const override { return QStringLiteral("TDocumentosRTF"); }

    qint64 PK_DOCUMENTOS_RTF() const { return Inteiro64(QStringLiteral("PK_DOCUMENTOS_RTF")); }
    int NUMLIC() const { return Inteiro(QStringLiteral("NUMLIC")); }
    // Matches MODELO_RTF.CODIGO in the join of CarregarDocumento; it is a different code from
    // CODIGO_TCE.
    int TIPO() const { return Inteiro(QStringLiteral("TIPO")); }
    // Reads the document row's own column. CarregarDocumento filters on the CODIGO_TCE of
    // MODELO_RTF and selects only D.*, so the value it searched for isn't what this getter
    // returns.
    int CODIGO_TCE() const { return Inteiro(QStringLiteral("CODIGO_TCE")); }
    QString TPARQDIGITAL() const { return Texto(QStringLiteral("TPARQDIGITAL")); }
    QString NOME_ARQDIGITAL_TCE() const { return Texto(QStringLiteral("NOME_ARQDIGITAL_TCE")); }
    QByteArray ARQDIGITAL() const { return Bytes(QStringLiteral("ARQDIGITAL")); }
};
