// Procurement records, stored documents, the court send log and the XML document store.
#include "model/RepositorioBase.h"
#include "model/Repositorios.h"

namespace {

class TLicitacaoRepositorio : public ILicitacaoRepositorio, private TRepositorioBase {
public:
    using TRepositorioBase::TRepositorioBase;

    // The held record is released before the query runs, so the caller is left with nullptr, not a
    // stale record, when the query raises or finds no row.
    void CarregarLicitacao(int NumLic, std::unique_ptr<TLicitacao> &Licitacao) override {
        Licitacao.reset();
        // Only the table name goes in through arg; the number is bound.
        auto q =
            Abrir(QStringLiteral("SELECT * FROM %1 WHERE NUMLIC = :NUMLIC").arg(TCADLICTabela::GetTabela()),
                  {{QStringLiteral("NUMLIC"), NumLic}});
        Licitacao = LerModelo<TLicitacao>(*q);
    }
};

class TDocumentosRTFRepositorio : public IDocumentosRTFRepositorio, private TRepositorioBase {
public:
    using TRepositorioBase::TRepositorioBase;

    void CarregarDocumento(int NumLic, int CodigoTCE, std::unique_ptr<TDocumentosRTF> &Documento) override {
        Documento.reset();
        // Several documents can match one type, and only the first row is read. The descending key
        // makes that the highest one: of keys 10 and 15, 15 is loaded.
        auto q = Abrir(QStringLiteral("SELECT D.* FROM DOCUMENTOS_RTF D "
                                      "INNER JOIN MODELO_RTF M ON M.CODIGO = D.TIPO "
                                      "WHERE D.NUMLIC = :NUMLIC AND M.CODIGO_TCE = :CODIGO_TCE "
                                      "ORDER BY D.PK_DOCUMENTOS_RTF DESC"),
                       {{QStringLiteral("NUMLIC"), NumLic}, {QStringLiteral("CODIGO_TCE"), CodigoTCE}});
        Documento = LerModelo<TDocumentosRTF>(*q);
    }
};

// Shared insert of both send logs: the ID comes from the log's own generator, so the caller learns it.
class TEnvioRepositorioBase : protected TRepositorioBase {
public:
    using TRepositorioBase::TRepositorioBase;

protected:
    // Opens the table for its columns, appends a row, lets the model fill it and then sets the ID
    // and DB itself. The order matters: the row must be in insert state before the model writes,
    // and the ID is set after the model so that one it carries can't replace the generated one.
    qint64 InserirEnvio(const QString &tabela, const QString &gerador, const TModel &modelo) const {
        TFDQuery q(&Conexao());
        // The condition serves to fetch the column layout without loading the log's rows.
        q.SetSQL(QStringLiteral("SELECT * FROM %1 WHERE ID = -1").arg(tabela));
        q.Open();
        // Has to come before SaveToDataSet, which decides between blank and NULL by each field's
        // required flag.
        MarcarTextosObrigatorios(q, tabela);
        q.Append();
        modelo.SaveToDataSet(q);
        // RDB$DATABASE holds exactly one row, so the generator advances once. Generators stand
        // outside transactions: a failed post leaves a gap in the IDs, and two callers never draw
        // the same value.
        const qint64 id =
            Conexao()
                .ExecSQLScalar(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(gerador))
                .toLongLong();
        q.FieldByName(QStringLiteral("ID")).SetAsLargeInt(id);
        // Runs after the model has written, so a DB value the model supplies is kept and only a
        // NULL one is filled.
        PreencherDB(q);
        // Without cached updates the post writes the row; a refusal raises the database's message.
        q.Post();
        return id;
    }
};

// Pairs the table with its own generator; the insert itself is the shared one.
class TColareDadosEnviadosRepositorio : public IColareDadosEnviadosRepositorio,
                                        private TEnvioRepositorioBase {
public:
    using TEnvioRepositorioBase::TEnvioRepositorioBase;

    qint64 Inserir(const TColareDadosEnviados &Modelo) override {
        return InserirEnvio(QStringLiteral("COLARE_DADOSENVIADOS"),
                            QStringLiteral("GEN_COLARE_DADOSENVIADOS_ID"), Modelo);
    }
};

class TColareArquivosEnviadosRepositorio : public IColareArquivosEnviadosRepositorio,
                                           private TEnvioRepositorioBase {
public:
    using TEnvioRepositorioBase::TEnvioRepositorioBase;

    qint64 Inserir(const TColareArquivosEnviados &Modelo) override {
        return InserirEnvio(QStringLiteral("COLARE_ARQUIVOSENVIADOS"),
                            QStringLiteral("GEN_COLARE_ARQUIVOSENVIADOS_ID"), Modelo);
    }

    // Picks the newest matching row through the descending ID. An absent DB leaves that column out
    // of the condition entirely.
    void Carregar(const QString &Origem, const QString &IdOrigem, int TipoArq, int TipoDoc,
                  std::unique_ptr<TColareArquivosEnviados> &ArquivoEnviado, int Ambiente,
                  std::optional<int> DB) override {
        ArquivoEnviado.reset();
        // Origem is upper-cased to meet UPPER(ORIGEM) in the statement, while IdOrigem is compared
        // as given. The two type codes are bound as text, so 3 goes in as "3".
        QVariantMap params{{QStringLiteral("ORIGEM"), Origem.toUpper()},
                           {QStringLiteral("IDORIGEM"), IdOrigem},
                           {QStringLiteral("TIPOARQ"), QString::number(TipoArq)},
                           {QStringLiteral("TIPODOC"), QString::number(TipoDoc)},
                           {QStringLiteral("AMBIENTE"), Ambiente}};
        // The parameter and the " AND DB = :DB" clause below depend on the same test and must
        // change together.
        if (DB)
            params.insert(QStringLiteral("DB"), *DB);
        // With Ambiente 0 the first half of the OR is true for every row and the environment
        // doesn't filter; with 2 only rows whose CODAMBIENTEENVIO is 2 remain. The cast gives the
        // parameter a type where no column does.
        auto q = Abrir(
            QStringLiteral("SELECT * FROM COLARE_ARQUIVOSENVIADOS "
                           "WHERE UPPER(ORIGEM) = :ORIGEM AND IDORIGEM = :IDORIGEM "
                           "AND TIPOARQ = :TIPOARQ AND TIPODOC = :TIPODOC "
                           "AND (CAST(:AMBIENTE AS INTEGER) <= 0 OR CODAMBIENTEENVIO = :AMBIENTE)") +
                (DB ? QStringLiteral(" AND DB = :DB") : QString()) + QStringLiteral(" ORDER BY ID DESC"),
            params);
        ArquivoEnviado = LerModelo<TColareArquivosEnviados>(*q);
    }
};

class TArquivosXMLRepositorio : public IArquivosXMLRepositorio, private TRepositorioBase {
public:
    using TRepositorioBase::TRepositorioBase;

    void CarregarArquivo(const QString &NomeArquivo, TClientDataSet *DataSet) override {
        if (!DataSet)
            throw EZuvError(QStringLiteral("DataSet não foi inicializado."));
        if (NomeArquivo.trimmed().isEmpty())
            throw EZuvError(QStringLiteral("Nome do arquivo não pode ser vazio."));
        auto q = Abrir(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE LOWER(NOMEARQUIVO) = :NOME"),
                       {{QStringLiteral("NOME"), NomeArquivo.toLower()}});
        // Returns before the dataset is closed, which is what keeps its present content when no
        // packet is stored.
        if (q->IsEmpty() || q->FieldByName(QStringLiteral("ARQUIVO")).IsNull())
            return;
        const QByteArray pacote = q->FieldByName(QStringLiteral("ARQUIVO")).AsBytes();
        DataSet->Close();
        DataSet->LoadFromXml(pacote);
    }

    // Looks the name up, then edits the row found or appends one, and applies the change in its
    // own transaction. Failures reach the caller as exceptions.
    void SalvarArquivo(const QString &NomeArquivo, TClientDataSet *DataSet) override {
        if (!DataSet)
            throw EZuvError(QStringLiteral("DataSet não foi inicializado."));
        if (NomeArquivo.trimmed().isEmpty())
            throw EZuvError(QStringLiteral("Nome do arquivo não pode ser vazio."));
        auto q = NovaQueryEdicao(QStringLiteral("SELECT * FROM XMLFORFILES WHERE LOWER(NOMEARQUIVO) = :NOME"),
                                 {{QStringLiteral("NOME"), NomeArquivo.toLower()}});
        q->Open();
        try {
            if (q->IsEmpty()) {
                q->Append();
                // Only a new row draws a key and a DB; an existing row keeps both.
                q->FieldByName(QStringLiteral("PK_XMLFORFILES"))
                    .SetValue(Conexao().ExecSQLScalar(QStringLiteral("EXECUTE PROCEDURE GEN_PK")));
                PreencherDB(*q);
            } else {
                q->Edit();
            }
            // Lookups lower-case both sides, so "Menu.xml" is stored as "MENU.XML" and still found
            // by "menu.xml".
            q->FieldByName(QStringLiteral("NOMEARQUIVO")).SetAsString(NomeArquivo.toUpper());
            q->FieldByName(QStringLiteral("ARQUIVO")).SetAsBytes(DataSet->SaveToXml());
            q->FieldByName(QStringLiteral("DATAHORA")).SetAsDateTime(QDateTime::currentDateTime());
            // With cached updates this only records the change in the query's log;
            // AplicarEmTransacao sends it to the database.
            q->Post();
            const QString recusa = AplicarEmTransacao(*q);
            // A refusal comes back as text, and raising it here sends it through the same cleanup
            // as other errors.
            if (!recusa.isEmpty())
                throw EDatabaseError(recusa);
        } catch (...) {
            // A row still being edited isn't in the change log yet, so it is cancelled first and
            // the logged changes are dropped after it.
            if (q->State() == TDataSetState::dsEdit || q->State() == TDataSetState::dsInsert)
                q->Cancel();
            q->CancelUpdates();
            // Rethrows the same exception, so the caller sees its original type and message.
            throw;
        }
    }
};

} // namespace

// A null connection is accepted here and resolved on each call, so a repository may be created
// before DMConexoes has its connection.
std::shared_ptr<ILicitacaoRepositorio> TQUVARepositorioFactory::LicitacaoRepositorio(TFDConnection *c) {
    return std::make_shared<TLicitacaoRepositorio>(c);
}

std::shared_ptr<IDocumentosRTFRepositorio>
TQUVARepositorioFactory::DocumentosRTFRepositorio(TFDConnection *c) {
    return std::make_shared<TDocumentosRTFRepositorio>(c);
}

std::shared_ptr<IColareDadosEnviadosRepositorio>
TQUVARepositorioFactory::ColareDadosEnviadosRepositorio(TFDConnection *c) {
    return std::make_shared<TColareDadosEnviadosRepositorio>(c);
}

std::shared_ptr<IColareArquivosEnviadosRepositorio>
TQUVARepositorioFactory::ColareArquivosEnviadosRepositorio(TFDConnection *c) {
    return std::make_shared<TColareArquivosEnviadosRepositorio>(c);
}

// The repository keeps no row or query between calls; each call opens its own.
std::shared_ptr<IArquivosXMLRepositorio> TQUVARepositorioFactory::ArquivosXMLRepositorio(TFDConnection *c) {
    return std::make_shared<TArquivosXMLRepositorio>(c);
}
