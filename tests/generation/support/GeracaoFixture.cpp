/*
 * Gives each generation test a small but complete world: tables topped up to the needed columns,
 * one consistent set of seed rows, and generators wired to the fixture's own connections and
 * recorders. SetUp opens the accounting database, brings its schema up to date and only then
 * inserts the rows; the payroll side stays out until a test opens it. The free functions at the
 * top depend on no fixture state and also serve to read back what a run wrote, as raw bytes or as
 * the entry list of an archive.
 */
#include "generation/support/GeracaoFixture.h"

#include <zip.h>

#include <QFile>
#include <QSet>

TAguardesVistos::TAguardesVistos()
    : m_janela(std::make_shared<TJanela>()), m_anterior(TAguardeGeracao::Janela()) {
    // The window writes through this pointer straight into the object's own list, so the object
    // has to stay at one address and outlive its installation. The window in force before was
    // captured in the initializer list, before it is replaced here.
    m_janela->Textos = &Textos;
    TAguardeGeracao::SetJanela(m_janela);
}

TAguardesVistos::~TAguardesVistos() {
    // Putting the earlier window back ends the use of the pointer into this object. Nested
    // recorders therefore have to be destroyed in reverse order of creation, as scopes do.
    TAguardeGeracao::SetJanela(m_anterior);
}

QStringList GeracaoTest::Textos() const {
    QStringList out;
    for (const auto &r : dialogos->Registros())
        out << r.Text;
    return out;
}

void GarantirTabela(TFDConnection &c, const QString &tabela, const QStringList &colunas) {
    // The table's columns in one read (every test sets its tables up, so a statement per column
    // would be compiled thousands of times in a run of the suite); a table has at least one
    // column, so none read means there is no table.
    QSet<QString> existentes;
    // Firebird stores unquoted names in upper case and pads them with blanks, hence toUpper on the
    // parameter and TRIM on the result: TasmorGO_EMPRESA is looked up as TASMORGO_EMPRESA.
    c.ForEachRow(
        QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T"),
        {{"T", tabela.toUpper()}}, [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &r) { existentes.insert(r[0].toString()); });
    if (existentes.isEmpty()) {
        c.ExecDirect(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabela, colunas.join(QStringLiteral(", "))));
        return;
    }
    for (const QString &col : colunas) {
        // The first word of a definition is the column's name: "DB INTEGER NOT NULL" gives DB.
        // Only names are compared, so a column that exists with another type or width is left as
        // it is.
        const QString nome = col.section(u' ', 0, 0).toUpper();
        if (existentes.contains(nome))
            continue;
        c.ExecDirect(QStringLiteral("ALTER TABLE %1 ADD %2").arg(tabela, col));
        // Remembering the new name keeps a column listed twice from being added twice, which the
        // database would refuse.
        existentes.insert(nome);
    }
}

void PreparaContabil(TFDConnection &c) {
    // the read of a table's columns compiled once for all of them (it names no table of the tests, so
    // keeping it stops no change of their definitions)
    TComandosPreparados definicoes(&c, 1);
    // These lists are the columns to guarantee, not whole tables: SetUp also fills DB in
    // TABEMPRESA and CONDIA_TCE, which those tables must already have.
    GarantirTabela(c, "CADCLI",
                   {"DB INTEGER NOT NULL", "EMPRESA INTEGER", "MEXER VARCHAR(4)", "EST VARCHAR(2)",
                    "COD_MUNIC VARCHAR(7)"});
    GarantirTabela(c, "TABEMPRESA",
                   {"EMPRESA INTEGER NOT NULL", "NOME VARCHAR(80)", "CODAUDESP SMALLINT", "TIPO SMALLINT",
                    "INCORPORADO CHAR(1)", "DATA_EXT DATE"});
    GarantirTabela(c, "DESDIS",
                   {"PK_DESDIS BIGINT", "DB INTEGER", "FICHA INTEGER", "EMPRESA INTEGER", "EXTRA CHAR(1)",
                    "PODER VARCHAR(2)", "ORGAO VARCHAR(3)", "UNIDADE VARCHAR(2)"});
    GarantirTabela(c, "TABUNIDADE",
                   {"PK_TABUNIDADE BIGINT", "DB INTEGER", "PODER VARCHAR(2)", "ORGAO VARCHAR(3)",
                    "UNIDADE VARCHAR(2)", "CODLO VARCHAR(8)", "NOME VARCHAR(60)", "CODAUDESP SMALLINT"});
    GarantirTabela(c, "PLA_PPAACOES",
                   {"PK_PLA_PPAACOES BIGINT", "DB INTEGER", "EMPRESA INTEGER", "FK_TABUNIDADE BIGINT"});
    GarantirTabela(c, "CONDIA_TCE",
                   {"PK_CONDIA_TCE BIGINT", "UG INTEGER", "IE SMALLINT", "DATAE DATE", "SEQ_SAGRES INTEGER"});
    GarantirTabela(c, "RECTAB",
                   {"DB INTEGER", "CODRE VARCHAR(25)", "NOMRE VARCHAR(60)", "NOMREC VARCHAR(60)"});
    GarantirTabela(c, "RECORC_DEDUCOES",
                   {"DB INTEGER", "FICHA INTEGER", "CODRE VARCHAR(25)", "CODRE_REF VARCHAR(25)",
                    "COD_TCE VARCHAR(25)", "NOMRE_TCE VARCHAR(250)"});
    GarantirTabela(c, "DESPES",
                   {"PK_DESPES BIGINT", "DB INTEGER", "FOLHA_CTRL_ID INTEGER"});
    const QVariant proc = c.ExecSQLScalar(
        QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'PEGA_NUMERO'"));
    // Created only when absent, since a second CREATE would fail. It keeps the digits of a text in
    // order, so 'A-12/3' returns '123'; a null or empty text skips the loop and returns one row
    // with ''. The SUSPEND is what lets it be used in a SELECT.
    if (proc.toInt() == 0)
        c.ExecDirect(QStringLiteral(
            "CREATE PROCEDURE PEGA_NUMERO (TEXTO VARCHAR(255)) RETURNS (NUMERO VARCHAR(255)) AS "
            "DECLARE I INTEGER = 1; DECLARE C CHAR(1); "
            "BEGIN NUMERO = ''; "
            "WHILE (I <= CHAR_LENGTH(COALESCE(TEXTO, ''))) DO BEGIN "
            "C = SUBSTRING(TEXTO FROM I FOR 1); IF (C BETWEEN '0' AND '9') THEN NUMERO = NUMERO || C; I = I "
            "+ 1; END "
            "SUSPEND; END"));
}

void PreparaTasmor(TFDConnection &c) {
    TComandosPreparados definicoes(&c, 1);
    GarantirTabela(c, "EMPRESA", {"CODIGO INTEGER", "QUVA_EMPRESA VARCHAR(60)"});
    GarantirTabela(c, "TasmorGO_EMPRESA", {"EMPRESA INTEGER", "BUSCAREMPENHOMANUALQUVA CHAR(1)"});
    GarantirTabela(c, "TasmorEMPENHOS_CTRL", {"ID INTEGER", "EMPRESA INTEGER", "REFERENCIA INTEGER"});
    GarantirTabela(c, "REFERENCIA",
                   {"EMPRESA INTEGER", "CODIGO INTEGER", "MES INTEGER", "ANO INTEGER", "DTPAGTO DATE"});
    GarantirTabela(
        c, "BASES",
        {"EMPRESA INTEGER", "REFERENCIA INTEGER", "ID_TCEGO VARCHAR(40)", "RECIBO_TCEGO VARCHAR(40)"});
    GarantirTabela(c, "TasmorGO_EXECUCAOORCAMENTARIA",
                   {"ID_EXECUCAOORCAMENTARIA INTEGER", "EMPRESA INTEGER", "REFERENCIA INTEGER", "MES INTEGER",
                    "ANO INTEGER", "ID_TCEGO VARCHAR(40)", "RECIBO_TCEGO VARCHAR(40)"});
    GarantirTabela(c, "TasmorGO_EMPENHO",
                   {"ID_EMPENHO INTEGER", "NUMEROEMPENHO INTEGER", "ID_EXECUCAOORCAMENTARIA INTEGER"});
    GarantirTabela(c, "TasmorGO_ORDEMPAGAMENTO", {"ID_EMPENHO INTEGER", "DATAPAGAMENTO DATE"});
}

QByteArray LeArquivo(const QString &caminho) {
    QFile f(caminho);
    // A file that cannot be opened gives the same empty bytes as an empty one, so a caller that
    // must tell them apart has to check for existence itself.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QMap<QString, qint64> EntradasZip(const QString &caminho) {
    QMap<QString, qint64> out;
    int erro = 0;
    zip_t *z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z)
        return out;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry whose data cannot be read is left out of the map, and a repeated name keeps the
        // last size. The name belongs to the open archive, so it is copied into a QString before
        // zip_close.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) == 0)
            out.insert(QString::fromUtf8(st.name), qint64(st.size));
    }
    zip_close(z);
    return out;
}

void GeracaoTest::SetUp() {
    conn = dbs.Connect(TSuiteDatabase::Contabil);
    conn->Open();
    PreparaContabil(*conn);
    // The demo and test code take the first CADCLI row as the client, so rows already present are
    // cleared to leave the 2026 record alone.
    Exec("DELETE FROM CADCLI");
    Exec("INSERT INTO CADCLI (DB, EMPRESA, MEXER, EST, COD_MUNIC) VALUES (1, 1, '2026', 'GO', '52087')");
    Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 1, 'PREFEITURA MUNICIPAL', "
         "1, 1)");
    // Budget row and unit share the key 01/001/01 with the TABUNIDADE row below; changing one
    // without the other breaks the link between them.
    Exec("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) "
         "VALUES (1, 1, 1, 1, 'N', '01', '001', '01')");
    Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
         "VALUES (1, 1, '01', '001', '01', '01001', 'GABINETE', 1)");
    Exec("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, SEQ_SAGRES) VALUES (1, 1, 1, 33, "
         "'2026-12-31', 1)");
}

std::unique_ptr<TDmArqsBase> GeracaoTest::NovoGerador(TPerfilGeracao perfil) {
    // The context holds plain pointers to the fixture's connection and progress recorder, so a
    // generator must not outlive the fixture. One kept as a member of a derived fixture is
    // destroyed first, which satisfies this.
    TContextoGeracao ctx;
    ctx.Conexao = conn.get();
    ctx.Progresso = &progresso;
    ctx.NomeFornecedor = QStringLiteral("Fornecedor de Teste Ltda");
    // The flag is read when the generator is made, so AbreTasmor has to be called before
    // NovoGerador. The connection itself is fetched later, each time the function is called.
    if (usaTasmor)
        ctx.ConexaoTasmor = [this] { return tasmor.get(); };
    return std::make_unique<TDmArqsBase>(perfil, ctx);
}

void GeracaoTest::RegistraEscritorTeste(TDmArqsBase &g, const QString &tipo, const QString &codigo,
                                        const QString &sql) {
    TDmArqsBase *p = &g;
    // The writer runs after this function has returned, so the code and the query are captured by
    // copy, and the generator by a pointer that is valid as long as the generator holding the
    // writer.
    g.RegistraEscritor(tipo, codigo, [p, codigo, sql](const QString &mes) {
        p->AbreArquivo(codigo + mes + QStringLiteral(".txt"));
        p->AbreConsulta(sql);
        for (p->CdsSql->First(); !p->CdsSql->Eof(); p->CdsSql->Next()) {
            // The widths add up to the record: 2 + 4 + (979 - 12 = 967) + 6 = 979.
            p->GravaLinha(
                p->FormataCampo("N", "10", 2) +
                p->FormataCampo("N", p->CdsSql->FieldByName("EMPRESA").AsString(), 4) +
                p->FormataCampo("S", p->CdsSql->FieldByName("NOME").AsString(), kLarguraTeste - 12) +
                p->FormataCampo("N", QString::number(p->Seq), 6));
        }
        // The trailer's filler is the width less the two digits of "99" and the six of the
        // sequence: 979 - 8 = 971.
        p->FechaArquivo(kLarguraTeste - 8);
    });
}
