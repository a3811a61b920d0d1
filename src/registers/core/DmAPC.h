#pragma once
// The fixed-assets and credits register: one document per exercise in the accounting database's
// store of documents, carried over from the previous exercise's at the first opening.
//
// Stored form, read by the yearly generators (APC and BLP files): the document "APC" + exercise +
// ".XML" (name upper-cased) in XMLFORFILES, a client-dataset XML data packet (DATAPACKET, METADATA
// with the fields below, ROWDATA with one ROW per item, no change log) with these 13 fields in order:
//   sequencial    i4         number of the item, unique in the document (numbered on confirmation)
//   empresa       i4         entity (TABEMPRESA.EMPRESA)
//   codorgao      string 2   the entity's court code (TABEMPRESA.CODAUDESP)
//   unidade       string 2   the entity's standard unit (TABEMPRESA.COD_UNID)
//   exercicio     i4         year of the entry
//   tplancto      string 50  "01" tax active debt, "02" non-tax, "03" securities, "04" sundry
//   vsaldoant     fixed      balance of the previous exercise
//   vinscricao    fixed      registrations
//   vrecebimento  fixed      receipts
//   vcancelamento fixed      cancellations
//   vemcampacao   fixed      takeovers
//   vsaldo        fixed      vsaldoant + vinscricao - vrecebimento - vcancelamento + vemcampacao
//                            (a blank amount counts as 0, so it is never null)
//   especificacao string 200 description
#include "foundation/core/DM.h"
#include "foundation/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "registers/core/CabecalhoRegistros.h"

#include <QObject>
#include <memory>

class TdmAPC : public QObject {
    Q_OBJECT
public:
    explicit TdmAPC(TDM &dm, QObject *parent = nullptr);
    ~TdmAPC() override;

    // Loads the exercise's document, or carries the previous one over and stores it at once.
    // nullptr (and nothing stored) when the previous exercise's database cannot be reached.
    TClientDataSet *Carrega_Dados();
    void Inserir();
    void Alterar();
    // Numbers a new row, posts it and stores the document. False when the document was changed by
    // another user meanwhile (the user is told and the document reloaded) or could not be stored.
    bool Confirmar();
    // Asks, then drops the row's changes. True when dropped.
    bool Cancelar();
    // Asks, deletes the current row and stores the document, or removes it with its last row.
    bool Excluir();

    // Leaving the entity edit: a blank value is accepted; an unknown one is refused with a message;
    // a known one fills empresa, codorgao and unidade and gives the entity's name in `nome`.
    bool ConfereEntidade(const QString &empresa, QString *nome = nullptr);

    // "01" to "04" in words; any other code as it stands.
    static QString DescricaoTipo(const QString &codigo);
    // The drop-down's items ("01 - Dívida Ativa Tributária", ...).
    static QStringList TiposLancamento();

    TReport &relatorio();
    void Imprimir();

    TClientDataSet cdsapc;
    QString NomeDocumento() const { return m_documento; }
    int MaiorSequencial() const { return m_maiorSequencial; }
    static QString MensagemConflito() {
        return QStringLiteral("O documento APC foi alterado por outro usuário. Os dados serão recarregados.");
    }

private:
    void CriarCampos();
    void CopiarLinhas(TClientDataSet &origem, bool transporte);
    QString CaminhoDocumento(bool anterior) const;
    QString MarcaGravada();
    // Stores the document when nobody else changed it since it was loaded; `remover` deletes it.
    bool GravarDocumento(bool remover = false);

    TDM &m_dm;
    QString m_documento;
    bool m_recarregado = false; // the last save found another desk's document and loaded it
    QString m_marca; // DATAHORA of the stored document as loaded or last stored by us
    int m_maiorSequencial = 0;
    int m_ano = 0;
    std::unique_ptr<TReport> m_relatorio;
    TCabecalhoCliente m_cabecalho;
};
