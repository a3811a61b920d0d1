/*
 * Runs the supplier search and the code-and-description lookups. The supplier search turns the
 * filled criteria into condition texts and bound values, joins the conditions with AND, opens the
 * main query and then the activities of the row it stands on. The lookups take their table and
 * column names from a fixed definition chosen by the lookup's type, and bind what the user typed
 * as parameters. The document functions are static and touch no query; they share one
 * normalisation with the supplier search, so a number typed with or without punctuation is treated
 * alike.
 */
#include "court/anexos/PesqFornecedor.h"

#include "foundation/utils/DocumentoVerifica.h"
#include "foundation/utils/Rotinas.h"

namespace {

// Campos renames columns for the result, while Campo and Codigo hold the table's own names,
// because the conditions and the ordering use those. For Destino the condition is on DESTI and the
// caller reads DESTINO.
struct TDefinicaoPesquisa {
    const char *Titulo, *Tabela, *Campos, *Campo, *Codigo, *Resultado;
};

// Both definitions live until the program ends, so the returned reference stays valid. A type
// other than CentroCusto gets the Destino definition.
const TDefinicaoPesquisa &Definicao(TTipoPesquisaCodigo t) {
    static const TDefinicaoPesquisa centro{"Localiza Centro de Custo por Descrição",
                                           "CENTROCUSTO",
                                           "CODCCUSTO AS CODIGO, PODER, ORGAO, DESCR AS DESCRICAO",
                                           "DESCR",
                                           "CODCCUSTO",
                                           "Descricao"};
    static const TDefinicaoPesquisa destino{
        " Localizar Destino  ",
        "DESTINO",
        "COD AS CODIGO, DESTI AS DESTINO, RESP AS RESPONSAVEL, EMPRESA AS UNIDADE",
        "DESTI",
        "COD",
        "DESTINO"};
    return t == TTipoPesquisaCodigo::CentroCusto ? centro : destino;
}

// Keeps digits and the letters A to Z, in capitals; punctuation, spaces and accented letters drop
// out. "12.abc/3-d" becomes "12ABC3D".
QString SoAlfanumericos(const QString &s) {
    QString r;
    for (QChar c : s)
        if (c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('Z')))
            r += c.toUpper();
    return r;
}

} // namespace

TPesqFornecedor::TPesqFornecedor(TContextoAnexos ctx)
    : TBaseAnexos(std::move(ctx)), QueryFor(&Conn()), CdsDesfor_Atividades(&Conn()) {}

// The list c and the map p grow together: a condition that names a parameter needs its value in p
// before the loop at the end binds them. Blank criteria add nothing, so with none filled the
// search still keeps to the entity database and to suppliers that are not hidden.
void TPesqFornecedor::Pesquisar() {
    const TCriteriosFornecedor &f = criterios;
    QVariantMap p{{QStringLiteral("DB"), m_ctx.Db}};
    QStringList c{QStringLiteral("D.DB = :DB")};
    // The parentheses keep the returned condition one unit under the AND join, whatever operators
    // it holds.
    if (!f.Nome.trimmed().isEmpty())
        c << QLatin1Char('(') +
                 FiltroLikeParametros(QStringLiteral("D.NOMEFOR"), f.Nome, QStringLiteral("NOME"), p) +
                 QLatin1Char(')');
    if (!f.CnpjCpf.trimmed().isEmpty()) {
        // INSMF is compared with the text exactly as typed, AUDESP_NUMERO with its normalised form
        // as a prefix. Typing "12.345" therefore also finds the numbers that begin with "12345".
        c << QStringLiteral("(D.INSMF = :INSMF OR D.AUDESP_NUMERO STARTING WITH :DOC)");
        p.insert(QStringLiteral("INSMF"), f.CnpjCpf);
        p.insert(QStringLiteral("DOC"), SoAlfanumericos(f.CnpjCpf));
    }
    if (!f.Codigo.trimmed().isEmpty()) {
        c << QStringLiteral("D.CODIF = :CODIF");
        p.insert(QStringLiteral("CODIF"), f.Codigo.trimmed().toInt());
    }
    if (!f.Fantasia.trimmed().isEmpty())
        c << QLatin1Char('(') +
                 FiltroLikeParametros(QStringLiteral("D.NOMFOR_FANT"), f.Fantasia, QStringLiteral("FANT"),
                                      p) +
                 QLatin1Char(')');
    // EXISTS tests for a related row without joining it, so a supplier with several contracts is
    // not repeated. For agreements the supplier may stand in either CODIF or CODIF_CONC.
    switch (f.Tipo) {
    case 1:
        c << QStringLiteral("EXISTS (SELECT 1 FROM CONTRATOS X WHERE X.CODIF = D.CODIF AND X.DB = D.DB)");
        break;
    case 2:
        c << QStringLiteral(
            "EXISTS (SELECT 1 FROM CADCONV X WHERE (X.CODIF = D.CODIF OR X.CODIF_CONC = D.CODIF) "
            "AND X.DB = D.DB)");
        break;
    case 3:
        c << QStringLiteral("EXISTS (SELECT 1 FROM DESFORCRC X WHERE X.CODIF = D.CODIF AND X.DB = D.DB)");
        break;
    default:
        break;
    }
    // Without COALESCE a null flag would make the comparison unknown and drop the supplier; here
    // null counts as not hidden.
    c << QStringLiteral(" (COALESCE(D.OCULTAR_FORNECEDOR, 'N') <> 'S') ");
    // Option 1 leaves out only 'B', so suppliers with a null BLOQ_OPCAO or with 'A' stay in; those
    // with 'A' are also what option 3 lists.
    switch (f.Bloqueio) {
    case 1:
        c << QStringLiteral(" (COALESCE(D.BLOQ_OPCAO, 'S') <> 'B') ");
        break;
    case 2:
        c << QStringLiteral(" (D.BLOQ_OPCAO = 'B') ");
        break;
    case 3:
        c << QStringLiteral(" (D.BLOQ_OPCAO = 'A') ");
        break;
    default:
        break;
    }
    // Column and parameter names come from the literals in the calls below; only the typed text
    // travels as a value. Both sides are in capitals, so " ab 1 " is searched as "AB 1", anywhere
    // in the column.
    auto contem = [&](const char *coluna, const QString &texto, const char *nome) {
        if (texto.trimmed().isEmpty())
            return;
        c << QStringLiteral("UPPER(%1) CONTAINING :%2").arg(QLatin1String(coluna), QLatin1String(nome));
        p.insert(QLatin1String(nome), texto.trimmed().toUpper());
    };
    contem("D.BANCO", f.Banco, "BANCO");
    contem("D.AGENC", f.Agencia, "AGENC");
    contem("D.CONTA", f.Conta, "CONTA");
    QueryFor.Close();
    // The set of parameters changes with the criteria filled, so those of the previous search must
    // go before the new text is set.
    QueryFor.Params().clear();
    QueryFor.SetSQL(
        QStringLiteral(
            "SELECT DISTINCT CAST('' AS VARCHAR(1)) AS SELECIONAR, D.CODIF, D.NOME, D.NOMEFOR, D.INSMF, "
            "D.ENDER, D.COMPL, D.BAIRRO, D.CEPCI, D.UF, D.CEP, D.CODTIP, D.NOM_FANT, D.NOMFOR_FANT, "
            "D.EMAIL, D.TELEF, D.FAX, D.CONTATO, CAST(SUBSTRING(D.OBSER FROM 1 FOR 1024) AS "
            "VARCHAR(1024)) AS OBSER, D.CARGO, D.AGENC, D.BANCO, D.CONTA FROM DESFOR D WHERE ") +
        c.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY D.NOMEFOR"));
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        QueryFor.SetParam(it.key(), it.value());
    QueryFor.Open();
    AbrirAtividades();
}

// Reads CODIF from the supplier query's current row, so it has to be called again whenever that
// row changes. With no supplier the activities stay closed instead of showing those of an earlier
// row.
void TPesqFornecedor::AbrirAtividades() {
    CdsDesfor_Atividades.Close();
    if (!QueryFor.Active() || QueryFor.IsEmpty())
        return;
    CdsDesfor_Atividades.SetSQL(
        QStringLiteral("SELECT CODIF, CODATIV FROM DESFOR_ATIVIDADES WHERE CODIF = :CODIF AND DB = :DB"));
    CdsDesfor_Atividades.SetParam(QStringLiteral("CODIF"),
                                  QueryFor.FieldByName(QStringLiteral("CODIF")).AsInteger());
    CdsDesfor_Atividades.SetParam(QStringLiteral("DB"), m_ctx.Db);
    // The supplier result is already open at this point; catching the error here leaves it usable.
    try {
        CdsDesfor_Atividades.Open();
    } catch (const EZuvError &) {
        // A database without the activities table shows none.
    }
}

// The length after normalisation chooses the mask. Eleven digits such as "12345678901" give
// "123.456.789-01"; fourteen characters such as "AB123456000199" give "AB.123.456/0001-99". The
// text is formatted even when the check digits fail, so the caller must look at Valido.
TPesqFornecedor::TDocumento TPesqFornecedor::FormataDocumento(const QString &texto) {
    const QString d = SoAlfanumericos(texto);
    if (d.size() < 14) {
        const QString n = SomenteNumeros(d);
        const bool valido = TCPFVerifica().IsValid(n);
        return {n.left(3) + QLatin1Char('.') + n.mid(3, 3) + QLatin1Char('.') + n.mid(6, 3) +
                    QLatin1Char('-') + n.mid(9, 2),
                valido, false};
    }
    const bool valido = TCNPJVerifica().IsValid(d);
    return {d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
                d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2),
            valido, true};
}

QString TPesqFornecedor::SoDocumento(const QString &texto) {
    return SoAlfanumericos(texto);
}

// Only lengths that can be checked are judged: 14 or more as a CNPJ, 11 or 12 as a CPF. An empty
// value or one of another length is left unmarked.
bool TPesqFornecedor::DocumentoMarcado(const QString &valor) {
    const QString d = SoAlfanumericos(valor);
    if (d.size() >= 14)
        return !TCNPJVerifica().IsValid(d);
    if (d.size() == 11 || d.size() == 12)
        return !TCPFVerifica().IsValid(d);
    return false;
}

TPesquisaCodigo::TPesquisaCodigo(TContextoAnexos ctx, TTipoPesquisaCodigo tipo)
    : TBaseAnexos(std::move(ctx)), query1(&Conn()), m_tipo(tipo) {}

QString TPesquisaCodigo::Titulo() const {
    return QString::fromUtf8(Definicao(m_tipo).Titulo);
}

QString TPesquisaCodigo::CampoResultado() const {
    return QString::fromUtf8(Definicao(m_tipo).Resultado);
}

void TPesquisaCodigo::Pesquisar(const QString &descricao, const QString &codigo, bool somenteValidos) {
    const TDefinicaoPesquisa &d = Definicao(m_tipo);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE DB = :DB")
                      .arg(QLatin1String(d.Campos), QLatin1String(d.Tabela));
    query1.Close();
    // A predicate left from an earlier search for valid rows would otherwise go on filtering this
    // result.
    query1.SetFilterPredicate({});
    query1.SetFiltered(false);
    query1.Params().clear();
    query1.SetParam(QStringLiteral("DB"), m_ctx.Db);
    if (!descricao.trimmed().isEmpty()) {
        // the pattern at its own width: a description as long as the column is searched too
        const QString padrao = QLatin1Char('%') + descricao + QLatin1Char('%');
        sql += QStringLiteral(" AND %1 LIKE CAST(:DESCR AS VARCHAR(%2))")
                   .arg(QLatin1String(d.Campo))
                   .arg(padrao.size());
        query1.SetParam(QStringLiteral("DESCR"), padrao);
    }
    bool ok = false;
    // Empty or non-numeric text leaves ok false and adds no condition, while a typed 0 is searched
    // as code 0.
    const int cod = codigo.trimmed().toInt(&ok);
    if (ok) {
        sql += QStringLiteral(" AND %1 = :COD").arg(QLatin1String(d.Codigo));
        query1.SetParam(QStringLiteral("COD"), cod);
    }
    query1.SetSQL(sql + QStringLiteral(" ORDER BY %1").arg(QLatin1String(d.Campo)));
    query1.Open();
    // The column can be looked for only once the query is open. The text is trimmed and put in
    // capitals first, so "s" and "true" also count as valid.
    if (somenteValidos && query1.FindField(QStringLiteral("VALIDO"))) {
        query1.SetFilterPredicate([](TClientDataSet &ds) {
            const QString v = ds.FieldByName(QStringLiteral("VALIDO")).AsString().trimmed().toUpper();
            return v == QLatin1String("S") || v == QLatin1String("TRUE") || v == QLatin1String("1");
        });
        query1.SetFiltered(true);
    }
}
