/*
 * Builds and runs the SQL that looks up, counts and writes catalogue rows. A writer method shapes
 * one row, Gravar turns it into an update or, when nothing matched, an insert, and Linha puts that
 * work under a savepoint and decides whether a failure is reported or raised. Filtro and ParamsDB
 * are shared by the statements that search: one gives the entity condition, the other the value
 * bound to it. Table names are joined into the SQL as text, so the reading methods check them
 * against fixed lists first.
 */
#include "catalogues/GravadoresCatalogo.h"

#include "catalogues/RoteiroCatalogo.h"

#include "foundation/db/FDConnection.h"
#include "foundation/db/TransacaoEscopo.h"
#include "platform/Errors.h"
#include "platform/ValueText.h"

#include <QHash>
#include <exception>

// Searches use fdb and inserts use entidadeNova. When fdb is set the two have to agree, or an
// inserted row would fall outside the filter of the next lookup. The connection is kept by
// reference and must outlive this object.
TGravadoresCatalogo::TGravadoresCatalogo(TFDConnection &conexao, int fdb, int entidadeNova, TSinalFalha falha)
    : m_conexao(conexao), m_fdb(fdb), m_entidade(entidadeNova), m_falha(std::move(falha)) {}

// Use it together with ParamsDB: both test m_fdb the same way, so the :DB marker and its value
// appear or vanish together. The connector is WHERE when the statement has no condition yet,
// otherwise AND.
QString TGravadoresCatalogo::Filtro(const QString &conector, const QString &alias) const {
    if (m_fdb < 0)
        return {};
    return QStringLiteral(" ") + conector + QLatin1Char(' ') + alias + QStringLiteral("DB = :DB ");
}

QVariantMap TGravadoresCatalogo::ParamsDB() const {
    if (m_fdb < 0)
        return {};
    return {{QStringLiteral("DB"), m_fdb}};
}

// Blanks around the code are ignored, but the rest must be a whole number: an empty text or "12a"
// raises.
qint64 TGravadoresCatalogo::ValorFonRo(const QString &codigo) {
    bool ok = false;
    const qint64 v = codigo.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(codigo));
    return v;
}

// The width of three pads and does not cut: " 7 " gives "007" and "1234" stays "1234".
QString TGravadoresCatalogo::TresDigitos(const QString &codigo) {
    const int v = StrToInt(codigo.trimmed());
    return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
}

bool TGravadoresCatalogo::Existe(const QString &tabela, const QString &codigo, const QString &codigo2) const {
    // the description column a probe may also compare
    static const QHash<QString, QString> descricoes{
        {QStringLiteral("FONINDUSO"), QStringLiteral("DESCRICAO")},
        {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")},
        {QStringLiteral("FONCODIGO"), QStringLiteral("FONCODIGODESC")},
        {QStringLiteral("FONRO"), QStringLiteral("DESCRICAO")},
        {QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPONOME")},
        {QStringLiteral("FONTE_STN"), QStringLiteral("NOME")}};
    QVariantMap p = ParamsDB();
    QString sql;
    if (tabela == QLatin1String("VINCODIGO")) {
        // "G/C": that link code, codigo2 its name; else group G, with codigo2 its code when given
        const int barra = codigo.indexOf(QLatin1Char('/'));
        // Splits at the first slash: "170/001" gives group 170 and code 001. With neither slash
        // nor codigo2 the probe asks whether the group has a row at all.
        const QString grupo = barra < 0 ? codigo : codigo.left(barra);
        sql = QStringLiteral("SELECT COUNT(*) FROM VINCODIGO WHERE VINGRUPO = :C");
        p.insert(QStringLiteral("C"), grupo);
        if (barra >= 0) {
            sql += QStringLiteral(" AND VINCODIGO = :C3");
            p.insert(QStringLiteral("C3"), codigo.mid(barra + 1));
            if (!codigo2.isEmpty()) {
                // UPPER is applied to the column and not to the pattern, so a "~" pattern has to
                // be given in capitals to match. The mark itself is cut off before binding.
                const bool padrao = codigo2.startsWith(QLatin1Char('~'));
                const bool comoGravado = codigo2.startsWith(QLatin1Char('*'));
                sql += padrao        ? QStringLiteral(" AND UPPER(VINCODIGONOME) LIKE :C2")
                       : comoGravado ? QStringLiteral(" AND VINCODIGONOME LIKE :C2")
                                     : QStringLiteral(" AND VINCODIGONOME = :C2");
                p.insert(QStringLiteral("C2"), padrao || comoGravado ? codigo2.mid(1) : codigo2);
            }
        } else if (!codigo2.isEmpty()) {
            sql += QStringLiteral(" AND VINCODIGO = :C2");
            p.insert(QStringLiteral("C2"), codigo2);
        }
    } else {
        // The map also serves as the list of accepted tables. The name is pasted in twice, because
        // each of these tables keeps its code in a column of the same name.
        if (!descricoes.contains(tabela))
            throw EZuvError(QStringLiteral("Tabela de catálogo desconhecida: ") + tabela);
        // only the catalogue tables above reach the statement
        sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %1 = :C").arg(tabela);
        // FONRO codes are compared as numbers, so "0000600" finds 600; a code that is no number
        // raises here instead of counting as absent.
        p.insert(QStringLiteral("C"),
                 tabela == QLatin1String("FONRO") ? QVariant(ValorFonRo(codigo)) : QVariant(codigo));
        if (!codigo2.isEmpty()) {
            // "~pattern": the upper-cased description matches it (LIKE); "*pattern": the description
            // as stored matches it (LIKE, small and capital letters apart); "^TEXT": the upper-cased
            // description equals it, '%' and '_' being plain characters; any other text: equal to it
            const bool padrao = codigo2.startsWith(QLatin1Char('~'));
            const bool comoGravado = codigo2.startsWith(QLatin1Char('*'));
            const bool maiusculas = codigo2.startsWith(QLatin1Char('^'));
            sql += (padrao        ? QStringLiteral(" AND UPPER(%1) LIKE :C2")
                    : comoGravado ? QStringLiteral(" AND %1 LIKE :C2")
                    : maiusculas  ? QStringLiteral(" AND UPPER(%1) = :C2")
                                  : QStringLiteral(" AND %1 = :C2"))
                       .arg(descricoes.value(tabela));
            p.insert(QStringLiteral("C2"),
                     padrao || comoGravado || maiusculas ? codigo2.mid(1) : codigo2);
        }
    }
    return m_conexao.ExecSQLScalar(sql + Filtro(QStringLiteral("AND")), p).toLongLong() > 0;
}

long long TGravadoresCatalogo::Contar(const QString &tabela, const QString &coluna,
                                      const QStringList &valores) const {
    // the names come from the lists, which allow only catalogue tables and columns
    if (!TRoteiroCatalogo::Tabelas().contains(tabela))
        throw EZuvError(QStringLiteral("Tabela de catálogo desconhecida: ") + tabela);
    if (coluna.isEmpty())
        return m_conexao
            .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + Filtro(QStringLiteral("WHERE")),
                           ParamsDB())
            .toLongLong();
    QVariantMap p = ParamsDB();
    QStringList marcas;
    // "#N": the column read as a number; a text that is not a number matches none
    const bool numerico = !valores.isEmpty() && valores[0].startsWith(QLatin1Char('#'));
    // Two values give IN (:V0, :V1). A column must come with at least one value, as the IN list is
    // built from them.
    for (int k = 0; k < valores.size(); ++k) {
        marcas << QStringLiteral(":V%1").arg(k);
        p.insert(QStringLiteral("V%1").arg(k),
                 numerico ? QVariant(valores[k].mid(1).toLongLong()) : QVariant(valores[k]));
    }
    // The cast runs only for texts of 1 to 18 digits, which fit a BIGINT. For others, such as
    // "A1", CASE yields null, which IN does not match, so they cannot make the statement fail.
    const QString expressao =
        numerico ? QStringLiteral("CASE WHEN TRIM(%1) SIMILAR TO '[0-9]{1,18}' THEN CAST(TRIM(%1) AS BIGINT) END")
                       .arg(coluna)
                 : coluna;
    return m_conexao
        .ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (%3)")
                               .arg(tabela, expressao, marcas.join(", ")) +
                           Filtro("AND"),
                       p)
        .toLongLong();
}

void TGravadoresCatalogo::Abrir(const QString &tabela) const {
    static const QStringList catalogos{QStringLiteral("FONINDUSO"),    QStringLiteral("FONGRUPO"),
                                       QStringLiteral("VINGRUPO"),     QStringLiteral("VINCODIGO"),
                                       QStringLiteral("FONCODIGO"),    QStringLiteral("FONRO"),
                                       QStringLiteral("OBJETIVO_ODS"), QStringLiteral("META_ODS")};
    // only the six catalogues and the goals and targets reach the statement
    if (!catalogos.contains(tabela))
        return;
    // The value read is dropped, and an empty table passes: what matters is that the statement
    // runs. An error is not caught here and reaches the caller.
    m_conexao.ExecSQLScalar(QStringLiteral("SELECT FIRST 1 1 FROM ") + tabela + Filtro(QStringLiteral("WHERE")),
                            ParamsDB());
}

void TGravadoresCatalogo::Linha(const QString &tabela, const QString &codigo,
                                const std::function<void()> &fn) {
    // Opened outside the try, so a failure to open the savepoint reaches the caller even when not
    // strict.
    TTransacaoEscopo ponto(m_conexao, TPontoSalvamento::Sim);
    try {
        fn();
        ponto.Commit();
    } catch (const std::exception &e) {
        if (m_estrito)
            throw;
        try {
            ponto.Rollback();
        } catch (...) {
            // the transaction itself is lost: the block's commit reports it
        }
        if (m_falha)
            m_falha(tabela, codigo, QString::fromUtf8(e.what()));
    }
}

void TGravadoresCatalogo::Gravar(const QString &tabela, const QList<QPair<QString, QVariant>> &chave,
                                 const QList<QPair<QString, std::optional<QVariant>>> &colunas) {
    // The prefixes K_ and V_ keep key and value parameters apart, even for a column present in
    // both lists. chave must not be empty, since the WHERE clause starts with it.
    QVariantMap p = ParamsDB();
    QStringList onde, sets;
    for (const auto &c : chave) {
        onde << c.first + QStringLiteral(" = :K_") + c.first;
        p.insert(QStringLiteral("K_") + c.first, c.second);
    }
    for (const auto &c : colunas) {
        if (!c.second)
            continue;
        sets << c.first + QStringLiteral(" = :V_") + c.first;
        p.insert(QStringLiteral("V_") + c.first, *c.second);
    }
    long long n = 0;
    const QString where = QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND ")) + Filtro("AND");
    // With no value to set, an UPDATE would have an empty SET list, so the row is merely counted:
    // one that exists stays as it is, and 0 leads to the insert.
    if (!sets.isEmpty())
        n = m_conexao.ExecSQL(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                                  sets.join(QStringLiteral(", ")) + where,
                              p);
    else
        n = m_conexao.ExecSQLScalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + where, p).toLongLong();
    if (n > 0)
        return;
    // A key of 0 lets the table's trigger draw one from GEN_PK.
    QStringList nomes{QStringLiteral("DB"), QStringLiteral("PK_") + tabela};
    QStringList valores{QStringLiteral(":I_DB"), QStringLiteral("0")};
    // The insert binds a map of its own, and takes the entity from m_entidade because m_fdb may be
    // negative.
    QVariantMap pi{{QStringLiteral("I_DB"), m_entidade}};
    for (const auto &c : chave) {
        nomes << c.first;
        valores << QStringLiteral(":K_") + c.first;
        pi.insert(QStringLiteral("K_") + c.first, c.second);
    }
    for (const auto &c : colunas) {
        nomes << c.first;
        valores << QStringLiteral(":V_") + c.first;
        pi.insert(QStringLiteral("V_") + c.first, c.second ? *c.second : QVariant(QString()));
    }
    // Example: FONRO 600 with a missing description counts 0 rows, then runs INSERT INTO FONRO
    // (DB, PK_FONRO, FONRO, DESCRICAO) VALUES (:I_DB, 0, :K_FONRO, :V_DESCRICAO), the last one
    // bound to an empty text.
    m_conexao.ExecSQL(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                          nomes.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                          valores.join(QStringLiteral(", ")) + QStringLiteral(")"),
                      pi);
}

namespace {
std::optional<QVariant> Opc(const TTextoOpcional &t) {
    if (!t)
        return std::nullopt;
    return QVariant(*t);
}
// The optional returned holds a value even when the variant is null, so Gravar writes that null
// instead of skipping the column.
std::optional<QVariant> Val(const QVariant &v) {
    return v;
}
} // namespace

void TGravadoresCatalogo::GravaFonIndUso(const QString &codigo, const TTextoOpcional &descricao) {
    Linha(QStringLiteral("FONINDUSO"), codigo, [&] {
        Gravar(QStringLiteral("FONINDUSO"), {{QStringLiteral("FONINDUSO"), codigo}},
               {{QStringLiteral("DESCRICAO"), Opc(descricao)}});
    });
}

void TGravadoresCatalogo::GravaFonGrupo(const QString &codigo, const QString &tipo,
                                        const TTextoOpcional &descricao) {
    Linha(QStringLiteral("FONGRUPO"), codigo, [&] {
        // A blank type becomes a null variant, which also replaces a type already stored.
        const QVariant fontipo = tipo.trimmed().isEmpty() ? QVariant() : QVariant(tipo);
        Gravar(QStringLiteral("FONGRUPO"), {{QStringLiteral("FONGRUPO"), codigo}},
               {{QStringLiteral("FONGRUPODESC"), Opc(descricao)}, {QStringLiteral("FONTIPO"), Val(fontipo)}});
    });
}

void TGravadoresCatalogo::GravaVinCodigo(const QString &grupo, const QString &codigo,
                                         const TTextoOpcional &nome) {
    // Both codes are used as given, without the padding of GravaVinGrupoCodigo, so "1" and "001"
    // are sent as different keys.
    Linha(QStringLiteral("VINCODIGO"), grupo + QLatin1Char('.') + codigo, [&] {
        Gravar(QStringLiteral("VINCODIGO"),
               {{QStringLiteral("VINGRUPO"), grupo}, {QStringLiteral("VINCODIGO"), codigo}},
               {{QStringLiteral("VINCODIGONOME"), Opc(nome)}});
    });
}

void TGravadoresCatalogo::GravaFonCodigo(const QString &codigo, const QString &tipo,
                                         const TTextoOpcional &descricao, const QString &vinculado) {
    Linha(QStringLiteral("FONCODIGO"), codigo, [&] {
        // TIPO and VINCULADO go through Val, so an empty text overwrites the stored one; the
        // description alone can be left untouched.
        Gravar(QStringLiteral("FONCODIGO"), {{QStringLiteral("FONCODIGO"), codigo}},
               {{QStringLiteral("TIPO"), Val(tipo)},
                {QStringLiteral("FONCODIGODESC"), Opc(descricao)},
                {QStringLiteral("VINCULADO"), Val(vinculado)}});
    });
}

void TGravadoresCatalogo::GravaFonRo(const QString &codigo, const TTextoOpcional &descricao) {
    Linha(QStringLiteral("FONRO"), codigo, [&] {
        // The code is converted inside the callback so that Linha treats a text that is no number
        // like a refused row.
        Gravar(QStringLiteral("FONRO"), {{QStringLiteral("FONRO"), QVariant(ValorFonRo(codigo))}},
               {{QStringLiteral("DESCRICAO"), Opc(descricao)}});
    });
}

void TGravadoresCatalogo::GravaVinGrupoCodigo(const QString &grupo, const TTextoOpcional &nomeGrupo,
                                              const TTextoOpcional &nomeCodigo, const QString &codigo,
                                              const TTextoOpcional &detalhe) {
    QString g, c = QStringLiteral("000");
    try {
        // Both codes are converted before either row is written, so one bad code skips the pair.
        // Group "1" with a blank code gives g = "001" and leaves c at "000".
        g = TresDigitos(grupo);
        if (!codigo.trimmed().isEmpty())
            c = TresDigitos(codigo);
    } catch (const std::exception &e) {
        // a row of an all-or-nothing list that cannot be written undoes the list, as a refused one
        if (m_estrito)
            throw;
        if (m_falha)
            m_falha(QStringLiteral("VINGRUPO"), grupo + QLatin1Char('.') + codigo,
                    QString::fromUtf8(e.what()));
        return;
    }
    Linha(QStringLiteral("VINGRUPO"), g, [&] {
        Gravar(QStringLiteral("VINGRUPO"), {{QStringLiteral("VINGRUPO"), g}},
               {{QStringLiteral("VINGRUPONOME"), Opc(nomeGrupo)}});
    });
    // This row has its own savepoint: outside strict mode it is tried even when the group row was
    // refused.
    Linha(QStringLiteral("VINCODIGO"), g + QLatin1Char('.') + c, [&] {
        // Blank counts as missing, and each text falls back on the one before it. With group name
        // "A" and the rest blank, VINCODIGONOME and DETALHAMENTO both get "A". If the group name
        // is nullopt too, both stored texts are left alone.
        const bool temNome = nomeCodigo && !nomeCodigo->trimmed().isEmpty();
        const TTextoOpcional nome = temNome ? nomeCodigo : nomeGrupo;
        const bool temDetalhe = detalhe && !detalhe->trimmed().isEmpty();
        const TTextoOpcional det = temDetalhe ? detalhe : nome;
        Gravar(QStringLiteral("VINCODIGO"),
               {{QStringLiteral("VINGRUPO"), g}, {QStringLiteral("VINCODIGO"), c}},
               {{QStringLiteral("VINCODIGONOME"), Opc(nome)},
                {QStringLiteral("DETALHAMENTO"), Opc(det)},
                {QStringLiteral("PADRAO"), Val(QStringLiteral("S"))}});
    });
}
