// zuv_dbtool: creates the suite's databases from db/.
//   zuv_dbtool build <folder>   the four databases, empty (tests copy them); the folder must be new,
//                               empty or made by the tool
//   zuv_dbtool demo <folder>    the four databases with the demo municipality (kept when present)
//   ... --sem-escrita-sincrona  the files left without the engine's synchronous writes: the pristine
//                               copies the tests start from, thrown away with the run (a database the
//                               module works on keeps writing synchronously)
#include "foundation/core/ErrosBanco.h"
#include "foundation/db/DatabaseBuilder.h"
#include "tools/dbtool/DemoData.h"
#include "tools/dbtool/DemoPasta.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments();
    const bool semEscritaSincrona = args.size() == 4 && args[3] == QLatin1String("--sem-escrita-sincrona");
    if (args.size() < 3 || (args[1] != "build" && args[1] != "demo") || (args.size() > 3 && !semEscritaSincrona)) {
        err << "uso: zuv_dbtool {build|demo} <pasta> [--sem-escrita-sincrona]\n";
        return 2;
    }
    auto ajusta = [&](const QStringList &arquivos) {
        if (semEscritaSincrona)
            for (const QString &f : arquivos)
                TDatabaseBuilder::SetForcedWrites(f, false);
    };
    const QString folder = QDir(args[2]).absolutePath();
    try {
        TDatabaseBuilder builder;
        if (args[1] == "build") {
            PrepararPastaBancos(folder);
            MarcarPastaBancos(folder, VersaoEsquema(builder.ScriptDir()));
            const QStringList files = builder.BuildAll(folder, {2026, 2025});
            ajusta(files);
            for (const QString &f : files)
                out << "criado: " << f << "\n";
            return 0;
        }
        QString aviso;
        const QStringList files = BuildDemoDatabases(builder, folder, &aviso);
        if (!aviso.isEmpty())
            out << aviso << "\n";
        ajusta(files);
        for (const QString &f : files)
            out << "demo: " << f << "\n";
        return 0;
    } catch (const std::exception &e) {
        // told as the module's error handler tells it; the engine's own words follow as the detail
        const auto *z = dynamic_cast<const EZuvError *>(&e);
        const QString bruto = (z ? z->Message() : QString::fromUtf8(e.what())).trimmed();
        QString texto = TfrmAppException::TextoErro(e);
        if (const int detalhe = texto.indexOf(QStringLiteral("\r\nDetalhe: ")); detalhe >= 0)
            texto.truncate(detalhe);
        err << "Erro: " << texto << "\n";
        if (texto != bruto) {
            QStringList linhas = bruto.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
            for (QString &l : linhas)
                l = l.trimmed();
            err << "Detalhe: " << linhas.join(QStringLiteral(" / ")) << "\n";
        }
        return 1;
    }
}
