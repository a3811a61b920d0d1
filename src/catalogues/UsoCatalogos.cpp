/*
 * Maintains catalogue tables whose codes other tables store as text: it purges unused codes,
 * rewrites codes to a fixed width, keeps earlier link names and realigns the sources of bank
 * accounts. Expurgar and Recodificar ask TabelasQueUsam before touching a row; it answers from
 * sets that CarregarUsos fills from the tables in kUsos. A code in use is reported and left as it
 * is. Queries take the entity filter and its parameters from m_g, and the methods open no
 * transaction, so that is up to the caller.
 */
#include "catalogues/UsoCatalogos.h"

#include "catalogues/RoteiroCatalogo.h"
#include "foundation/db/FDConnection.h"
#include "platform/Errors.h"
#include "platform/ValueText.h"

namespace {
// The one usage map: every table and column of the accounting database holding a catalogue code.
struct TUsoMapa {
    const char *Catalogo;
    TUsoCatalogo Uso;
};
// A table missing from this map is not consulted, so a code used only there would count as unused
// and could be deleted or rewritten. For VINCODIGO, CarregarUsos reads both VINGRUPO and
// VINCODIGO, so a table listed under it needs both columns.
const TUsoMapa kUsos[] = {
    {"FONINDUSO", {"DESDIS", "FONINDUSO"}},
    {"FONINDUSO", {"DESORC", "FONINDUSO"}},
    {"FONINDUSO", {"RECDIS", "FONINDUSO"}},
    {"FONINDUSO", {"RECORC", "FONINDUSO"}},
    {"FONINDUSO", {"EXTRA", "FONINDUSO"}},
    {"FONINDUSO", {"DESCON_DETALHE", "FONINDUSO"}},
    {"FONINDUSO", {"CONDIA_TCE", "FONINDUSO"}},
    {"FONGRUPO", {"DESDIS", "FONGRUPO"}},
    {"FONGRUPO", {"DESORC", "FONGRUPO"}},
    {"FONGRUPO", {"RECDIS", "FONGRUPO"}},
    {"FONGRUPO", {"RECORC", "FONGRUPO"}},
    {"FONGRUPO", {"EXTRA", "FONGRUPO"}},
    {"FONGRUPO", {"DESCON", "FONGRUPO"}},
    {"FONGRUPO", {"DESCON_DETALHE", "FONGRUPO"}},
    {"FONGRUPO", {"CONDIA_TCE", "FONGRUPO"}},
    {"FONGRUPO", {"PPA_ACOES", "FONGRUPO"}},
    {"FONCODIGO", {"DESDIS", "FONCODIGO"}},
    {"FONCODIGO", {"DESORC", "FONCODIGO"}},
    {"FONCODIGO", {"RECDIS", "FONCODIGO"}},
    {"FONCODIGO", {"RECORC", "FONCODIGO"}},
    {"FONCODIGO", {"EXTRA", "FONCODIGO"}},
    {"FONCODIGO", {"DESCON", "FONCODIGO"}},
    {"FONCODIGO", {"DESCON_DETALHE", "FONCODIGO"}},
    {"FONCODIGO", {"CONDIA_TCE", "FONCODIGO"}},
    {"FONRO", {"DESDIS", "FONRO"}},
    {"FONRO", {"DESORC", "FONRO"}},
    {"FONRO", {"RECDIS", "FONRO"}},
    {"FONRO", {"RECORC", "FONRO"}},
    {"FONRO", {"DESPES", "FONRO"}},
    {"FONRO", {"EXTRA", "FONRO"}},
    {"FONRO", {"DESCON", "FONRO"}},
    {"FONRO", {"DESCON_DETALHE", "FONRO"}},
    {"FONRO", {"CONDIA_TCE", "FONRO"}},
    {"VINCODIGO", {"DESDIS", "VINCODIGO"}},
    {"VINCODIGO", {"DESORC", "VINCODIGO"}},
    {"VINCODIGO", {"RECDIS", "VINCODIGO"}},
    {"VINCODIGO", {"RECORC", "VINCODIGO"}},
    {"VINCODIGO", {"DESPES", "VINCODIGO"}},
    {"VINCODIGO", {"EXTRA", "VINCODIGO"}},
    {"VINCODIGO", {"DESCON", "VINCODIGO"}},
    {"VINCODIGO", {"DESCON_DETALHE", "VINCODIGO"}},
    {"VINCODIGO", {"CONDIA_TCE", "VINCODIGO"}},
    {"VINGRUPO", {"DESDIS", "VINGRUPO"}},
    {"VINGRUPO", {"DESORC", "VINGRUPO"}},
    {"VINGRUPO", {"RECDIS", "VINGRUPO"}},
    {"VINGRUPO", {"RECORC", "VINGRUPO"}},
    {"VINGRUPO", {"DESPES", "VINGRUPO"}},
    {"VINGRUPO", {"EXTRA", "VINGRUPO"}},
    {"VINGRUPO", {"DESCON", "VINGRUPO"}},
    {"VINGRUPO", {"DESCON_DETALHE", "VINGRUPO"}},
    {"VINGRUPO", {"CONDIA_TCE", "VINGRUPO"}},
    {"VINGRUPO", {"ICADORC_FIC", "VINGRUPO"}},
};

// A link code is identified together with its group, so the key joins both: group 12 and code 340
// give "12|340". Both sides of the comparison must build it here, trimmed, or used codes would not
// be found.
QString ChaveVinculo(const QVariant &g, const QVariant &c) {
    return g.toString().trimmed() + QLatin1Char('|') + c.toString().trimmed();
}

// Pads with zeros but never cuts: 5 with n = 3 gives "005", and 1234 stays "1234".
QString Digitos(qint64 v, int n) {
    return QStringLiteral("%1").arg(v, n, 10, QLatin1Char('0'));
}
} // namespace

QList<TUsoCatalogo> TManutencaoCatalogo::Usos(const QString &catalogo) {
    QList<TUsoCatalogo> r;
    for (const TUsoMapa &u : kUsos)
        if (catalogo == QLatin1String(u.Catalogo))
            r << u.Uso;
    return r;
}

// Holds the uses of one catalogue at a time. Repeated questions about the same catalogue are
// answered from memory, so changes made to the using tables in between are not seen; asking for
// another catalogue replaces the sets.
void TManutencaoCatalogo::CarregarUsos(const QString &catalogo) {
    if (m_carregado == catalogo)
        return;
    m_usos.clear();
    TFDConnection &c = m_g.Conexao();
    for (const TUsoCatalogo &u : Usos(catalogo)) {
        QSet<QString> codigos;
        const QString tabela = QString::fromLatin1(u.Tabela);
        const bool vinculo = catalogo == QLatin1String("VINCODIGO");
        // names from the map above only
        const QString colunas =
            vinculo ? QStringLiteral("VINGRUPO, VINCODIGO") : QString::fromLatin1(u.Coluna);
        c.ForEachRow(
            QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(colunas, tabela) + m_g.Filtro("WHERE"),
            m_g.ParamsDB(), [](const QList<TDbColumn> &) {},
            [&](QVector<QVariant> &linha) {
                // A null first column means that the row uses no code. For link codes that column
                // is the group, so a row with a group but no code is still kept, as "12|".
                if (linha[0].isNull())
                    return;
                codigos.insert(vinculo ? ChaveVinculo(linha[0], linha[1]) : linha[0].toString().trimmed());
            });
        m_usos.append({tabela, codigos});
    }
    m_carregado = catalogo;
}

// codigo must have the form stored by CarregarUsos: trimmed text, or the group and code joined by
// ChaveVinculo for VINCODIGO.
QStringList TManutencaoCatalogo::TabelasQueUsam(const QString &catalogo, const QString &codigo) {
    CarregarUsos(catalogo);
    QStringList r;
    for (const auto &u : m_usos)
        if (u.second.contains(codigo))
            r << u.first;
    return r;
}

int TManutencaoCatalogo::Expurgar(const QString &catalogo, bool soPadrao, const QString &inicio) {
    TFDConnection &c = m_g.Conexao();
    const bool vinculo = catalogo == QLatin1String("VINCODIGO");
    const bool grupoVinculo = catalogo == QLatin1String("VINGRUPO");
    // Table names cannot be bound as parameters and are spliced into the SQL below, so a name
    // outside the known list is refused first.
    if (!TRoteiroCatalogo::Tabelas().contains(catalogo))
        throw EZuvError(QStringLiteral("Tabela de catálogo desconhecida: ") + catalogo);
    // The code column bears the table's name and the key column is PK_ plus that name. "WHERE 1 =
    // 1" lets each later condition begin with AND.
    QString sql = QStringLiteral("SELECT PK_%1, %2 FROM %1 WHERE 1 = 1")
                      .arg(catalogo, vinculo ? QStringLiteral("VINGRUPO, VINCODIGO") : catalogo);
    if (soPadrao)
        sql += QStringLiteral(" AND PADRAO = 'S'");
    // The subquery needs an entity filter of its own, on alias V, or a link code of another entity
    // would keep the group. Purging link codes before groups therefore lets more groups go.
    if (grupoVinculo) // only groups left without link codes
        sql += QStringLiteral(
                   " AND NOT EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = VINGRUPO.VINGRUPO") +
               m_g.Filtro("AND", "V.") + QStringLiteral(")");
    // The rows are collected first, so the usage queries and deletions below do not run while this
    // result is still being read.
    QList<QPair<QVariant, QString>> linhas;
    c.ForEachRow(
        sql + m_g.Filtro("AND"), m_g.ParamsDB(), [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &l) {
            linhas.append({l[0], vinculo ? ChaveVinculo(l[1], l[2]) : l[1].toString().trimmed()});
        });
    int apagados = 0;
    for (const auto &l : linhas) {
        // For link codes the prefix is compared with the joined key, so it applies to the group
        // first: "12" matches "12|340" and also "120|1".
        if (!inicio.isEmpty() && !l.second.startsWith(inicio))
            continue;
        const QStringList usos = TabelasQueUsam(catalogo, l.second);
        if (!usos.isEmpty()) {
            // The key's inner "|" is shown as a dot, so "12|340" is reported as "12.340".
            m_g.Reportar(catalogo, QString(l.second).replace(QLatin1Char('|'), QLatin1Char('.')),
                         QStringLiteral("código mantido, em uso em ") + usos.join(QStringLiteral(", ")));
            continue;
        }
        c.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE PK_%1 = :PK").arg(catalogo),
                  {{QStringLiteral("PK"), l.first}});
        ++apagados;
    }
    return apagados;
}

int TManutencaoCatalogo::Recodificar(const QString &catalogo, int digitos, const QString &tipoVazio) {
    TFDConnection &c = m_g.Conexao();
    // VINCODIGO is refused because its rows are identified by group and code together, while this
    // method works on a single code column.
    if (!TRoteiroCatalogo::Tabelas().contains(catalogo) || catalogo == QLatin1String("VINCODIGO"))
        throw EZuvError(QStringLiteral("Tabela de catálogo não recodificável: ") + catalogo);
    QList<QPair<QVariant, QString>> linhas;
    // The order by key decides clashes: with three digits, "1" and "01" both become "001"; the row
    // with the lower key is tried first and the other then finds the code taken.
    c.ForEachRow(
        QStringLiteral("SELECT PK_%1, %1 FROM %1").arg(catalogo) + m_g.Filtro("WHERE") +
            QStringLiteral(" ORDER BY PK_%1").arg(catalogo),
        m_g.ParamsDB(), [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &l) {
            linhas.append({l[0], l[1].toString().trimmed()});
        });
    int reescritos = 0;
    for (const auto &l : linhas) {
        bool ok = false;
        const qint64 v = l.second.toLongLong(&ok);
        // One code that is not an integer, including an empty one, ends the whole run. Rows
        // already rewritten are not restored here; that depends on the caller's transaction.
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(l.second));
        const QString novo = Digitos(v, digitos);
        // With three digits, "0010" reads as 10 and becomes "010", while "010" is already in form
        // and is skipped.
        if (novo == l.second)
            continue;
        // The using tables hold the old text and are not updated here, so rewriting a used code
        // would leave them pointing at nothing.
        const QStringList usos = TabelasQueUsam(catalogo, l.second);
        if (!usos.isEmpty()) {
            m_g.Reportar(
                catalogo, l.second,
                QStringLiteral("código não reescrito como %1, em uso em %2").arg(novo, usos.join(", ")));
            continue;
        }
        if (m_g.Existe(catalogo, novo)) {
            m_g.Reportar(catalogo, l.second,
                         QStringLiteral("código não reescrito como %1, que já existe").arg(novo));
            continue;
        }
        c.ExecSQL(QStringLiteral("UPDATE %1 SET %1 = :NOVO WHERE PK_%1 = :PK").arg(catalogo),
                  {{QStringLiteral("NOVO"), novo}, {QStringLiteral("PK"), l.first}});
        ++reescritos;
    }
    // Runs after the loop and is not part of the returned count. The parentheses around the OR
    // make the entity filter apply to null and blank types alike.
    if (!tipoVazio.isEmpty() && catalogo == QLatin1String("FONGRUPO"))
        c.ExecSQL(
            QStringLiteral("UPDATE FONGRUPO SET FONTIPO = :T WHERE (FONTIPO IS NULL OR TRIM(FONTIPO) = '')") +
                m_g.Filtro("AND"),
            [&] {
                QVariantMap p = m_g.ParamsDB();
                p.insert(QStringLiteral("T"), tipoVazio);
                return p;
            }());
    return reescritos;
}

// Copies the names as they stand at this moment, so it has to run before anything that renames the
// links. A second run leaves the names already kept untouched.
void TManutencaoCatalogo::GuardarNomesAnteriores() {
    TFDConnection &c = m_g.Conexao();
    c.ExecSQL(QStringLiteral("UPDATE VINGRUPO SET NOME_ANT = VINGRUPONOME WHERE NOME_ANT IS NULL") +
                  m_g.Filtro("AND"),
              m_g.ParamsDB());
    c.ExecSQL(QStringLiteral("UPDATE VINCODIGO SET NOME_ANT = VINCODIGONOME WHERE NOME_ANT IS NULL") +
                  m_g.Filtro("AND"),
              m_g.ParamsDB());
}

int TManutencaoCatalogo::RealinharContas() {
    TFDConnection &c = m_g.Conexao();
    struct TConta {
        QVariant Pk;
        QString Conta;
        QVector<QVariant> Fonte; // FONGRUPO, FONCODIGO, FONRO
    };
    // The order must match both SELECTs below, since index k picks the account's value, the
    // detail's value and the column to update.
    static const char *const kColunas[3] = {"FONGRUPO", "FONCODIGO", "FONRO"};
    QList<TConta> contas;
    c.ForEachRow(
        QStringLiteral("SELECT PK_DESCON, CONTA, FONGRUPO, FONCODIGO, FONRO FROM DESCON") +
            m_g.Filtro("WHERE"),
        m_g.ParamsDB(), [](const QList<TDbColumn> &) {},
        [&](QVector<QVariant> &l) {
            contas.append({l[0], l[1].toString(), {l[2], l[3], l[4]}});
        });
    // Values are compared as trimmed text, so padding makes no difference.
    auto texto = [](const QVariant &v) { return v.toString().trimmed(); };
    int realinhadas = 0;
    for (const TConta &conta : contas) {
        QVariantMap p = m_g.ParamsDB();
        p.insert(QStringLiteral("CONTA"), conta.Conta);
        QList<QVector<QVariant>> detalhes;
        c.ForEachRow(
            QStringLiteral("SELECT FONGRUPO, FONCODIGO, FONRO FROM DESCON_DETALHE WHERE CONTA = :CONTA") +
                m_g.Filtro("AND"),
            p, [](const QList<TDbColumn> &) {}, [&](QVector<QVariant> &l) { detalhes.append(l); });
        // an account without details is left as it is
        if (detalhes.isEmpty())
            continue;
        // Each column on its own: taken from the details when the account's value is not among the
        // values its details hold there. A column the account or one of its details leaves empty
        // cannot be told apart and stays.
        QStringList sets;
        QVariantMap valores{{QStringLiteral("PK"), conta.Pk}};
        bool divergem = false;
        // If the account holds 1 and its details hold 2 and 2, the column is set to 2. With
        // details 1 and 2 it stays, as its value is among them. With 2 and 3 there is no single
        // value to take, and the account diverges.
        for (int k = 0; k < 3; ++k) {
            if (conta.Fonte[k].isNull())
                continue;
            bool vazio = false;
            QSet<QString> deles;
            QVariant primeiro;
            for (const QVector<QVariant> &d : detalhes) {
                if (d[k].isNull()) {
                    vazio = true;
                    break;
                }
                deles.insert(texto(d[k]));
                // Keeps the value as the detail row stores it, not the trimmed text used for
                // comparing.
                if (!primeiro.isValid())
                    primeiro = d[k];
            }
            if (vazio || deles.contains(texto(conta.Fonte[k])))
                continue;
            if (deles.size() > 1) {
                divergem = true;
                continue;
            }
            const QString coluna = QString::fromLatin1(kColunas[k]);
            sets << coluna + QStringLiteral(" = :") + coluna;
            valores.insert(coluna, primeiro);
        }
        // One diverging column holds back the whole account: assignments already gathered for its
        // other columns are dropped, so a source is not half changed.
        if (divergem) {
            // Counts distinct combinations of the three columns, not values of the diverging one:
            // details 1|10|500 and 1|20|500 give 2.
            QSet<QString> fontes;
            for (const QVector<QVariant> &d : detalhes)
                fontes.insert(texto(d[0]) + QLatin1Char('|') + texto(d[1]) + QLatin1Char('|') + texto(d[2]));
            m_g.Reportar(QStringLiteral("DESCON"), conta.Conta,
                         QStringLiteral("conta não realinhada: seus detalhes têm %1 fontes diferentes")
                             .arg(fontes.size()));
            continue;
        }
        if (sets.isEmpty())
            continue;
        // Only the columns gathered in sets are written, each bound under its own name. The row is
        // picked by its primary key, so no entity parameter is added.
        c.ExecSQL(QStringLiteral("UPDATE DESCON SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE PK_DESCON = :PK"),
                  valores);
        ++realinhadas;
    }
    return realinhadas;
}
