// Entities (TABEMPRESA) and the client record (CADCLI).
#include "model/RepositorioBase.h"
#include "model/Repositorios.h"

namespace {

// NULL needs its own test because a comparison with NULL is not true in SQL. The parentheses keep
// the OR together when ListarEntidades joins this to another condition with AND.
const char *const kFiltroNaoIncorporadas = "(INCORPORADO = 'N' OR INCORPORADO IS NULL)";

// Serves entity lists and single entities from TABEMPRESA. When no row is found,
// CarregarEntidadePrincipal leaves the caller's object as it was, while CarregarEntidade has
// already dropped it and leaves null.
class TEntidadeRepositorio : public IEntidadeRepositorio, private TRepositorioBase {
public:
    using TRepositorioBase::TRepositorioBase;

    // Fills two parallel lists: the same index gives the text to show and the value behind it.
    // Both are emptied before the query, so old entries do not survive a failure.
    void ListarEntidades(QStringList *Items, QStringList *Values, bool IncluirIncorporadas, bool,
                         const TConversorValor &Conversor, bool ApenasEntidadesPermitidas,
                         const QString &Login) override {
        if (!Items || !Values)
            throw EArgumentException(
                QStringLiteral("Lista \"Entidades\" ou \"Values\" não foi inicializada."));
        Items->clear();
        Values->clear();

        QStringList condicoes;
        QVariantMap params;
        if (!IncluirIncorporadas)
            condicoes << QString::fromLatin1(kFiltroNaoIncorporadas);
        const QString login = Login.trimmed();
        // The permission filter needs a login that is neither blank nor starts with "@"; otherwise
        // the list is built without it. The login is trimmed and lower-cased to match the
        // expression on the column: " Ana " is looked up as "ana".
        if (ApenasEntidadesPermitidas && !login.isEmpty() && !login.startsWith(QLatin1Char('@'))) {
            condicoes << QStringLiteral("EMPRESA IN (SELECT SE.EMPRESA FROM SENHA_EMPRESA SE "
                                        "WHERE LOWER(TRIM(SE.LOGIN)) = :LOGIN)");
            params.insert(QStringLiteral("LOGIN"), login.toLower());
        }
        QString sql = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA");
        if (!condicoes.isEmpty())
            sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
        sql += QStringLiteral(" ORDER BY EMPRESA");

        auto q = Abrir(sql, params);
        if (q->IsEmpty())
            return;
        // A blank pair comes first, so entities start at index 1; with no rows both lists stay
        // empty, without the blank pair. Code 3 named "Centro" gives "3 - Centro" and the value
        // "3", or what Conversor makes of it.
        Items->append(QString());
        Values->append(QString());
        for (q->First(); !q->Eof(); q->Next()) {
            const QString codigo = q->FieldByName(QStringLiteral("EMPRESA")).AsString();
            Items->append(codigo + QStringLiteral(" - ") + q->FieldByName(QStringLiteral("NOME")).AsString());
            Values->append(Conversor ? Conversor(codigo) : codigo);
        }
    }

    // The CADCLI row with the lowest DB gives the code, which then selects the entity. A missing
    // CADCLI row, a NULL code and a code without an entity raise the same error.
    void CarregarEntidadePrincipal(std::unique_ptr<TEntidade> &Entidade) override {
        auto cli = Abrir(QStringLiteral("SELECT FIRST 1 EMPRESA FROM CADCLI ORDER BY DB"));
        if (cli->IsEmpty() || cli->FieldByName(QStringLiteral("EMPRESA")).IsNull())
            throw EZuvError(QStringLiteral("Entidade principal não foi definida."));
        auto q =
            Abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"),
                  {{QStringLiteral("EMPRESA"), cli->FieldByName(QStringLiteral("EMPRESA")).AsInteger()}});
        if (q->IsEmpty())
            throw EZuvError(QStringLiteral("Entidade principal não foi definida."));
        // An existing object is reloaded in place, so pointers to it stay valid.
        if (!Entidade)
            Entidade = std::make_unique<TEntidade>();
        Entidade->LoadFromDataSet(*q);
    }

    void CarregarEntidade(int Codigo, std::unique_ptr<TEntidade> &Entidade) override {
        Entidade.reset();
        auto q = Abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"),
                       {{QStringLiteral("EMPRESA"), Codigo}});
        if (q->IsEmpty())
            throw EZuvError(QStringLiteral("Entidade \"%1\" não encontrada.").arg(Codigo));
        Entidade = LerModelo<TEntidade>(*q);
    }

    void CarregarDataSet(TClientDataSet &DataSet, bool IncluirIncorporadas) override {
        AbrirDataSet(DataSet, Selecao(IncluirIncorporadas));
    }

    void CarregarLista(QStringList *Lista, bool IncluirIncorporadas) override {
        if (!Lista)
            throw EArgumentException(QStringLiteral("Lista \"Entidades\" não foi inicializada."));
        Lista->clear();
        auto q = Abrir(Selecao(IncluirIncorporadas));
        for (q->First(); !q->Eof(); q->Next())
            Lista->append(q->FieldByName(QStringLiteral("EMPRESA")).AsString() + QStringLiteral(" - ") +
                          q->FieldByName(QStringLiteral("NOME")).AsString());
    }

private:
    // Shared by CarregarDataSet and CarregarLista, so both give the same entities in the same
    // order.
    static QString Selecao(bool incluirIncorporadas) {
        QString sql = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA");
        if (!incluirIncorporadas)
            sql += QStringLiteral(" WHERE ") + QString::fromLatin1(kFiltroNaoIncorporadas);
        return sql + QStringLiteral(" ORDER BY EMPRESA");
    }
};

class TClienteRepositorio : public IClienteRepositorio, private TRepositorioBase {
public:
    using TRepositorioBase::TRepositorioBase;

    bool CarregarCliente(TCliente &Cliente) override {
        auto q = Abrir(QStringLiteral("SELECT FIRST 1 * FROM CADCLI ORDER BY DB"));
        // Cleared after the query has opened: a failing query leaves the caller's record alone, an
        // empty table gives a cleared record and false.
        Cliente.Limpar();
        if (q->IsEmpty())
            return false;
        Cliente.LoadFromDataSet(*q);
        return true;
    }
};

} // namespace

std::shared_ptr<IEntidadeRepositorio> TQUVARepositorioFactory::EntidadeRepositorio(TFDConnection *conexao) {
    return std::make_shared<TEntidadeRepositorio>(conexao);
}

std::shared_ptr<IClienteRepositorio> TQUVARepositorioFactory::ClienteRepositorio(TFDConnection *conexao) {
    return std::make_shared<TClienteRepositorio>(conexao);
}
