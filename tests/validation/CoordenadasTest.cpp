// Coordinates of a place against the bounds of its municipality.
#include "ValidadorFixture.h"
#include "foundation/core/RecordingDialogService.h"

namespace {

// Adds to the shared fixture a way to load a municipality's bounds and a recorder for dialogs, so
// a test can tell a quiet refusal from one that shows an error box.
class CoordenadasTest : public TValidadorFixture {
protected:
    // Stores the bounds exactly as given, sign included; the "MG" test depends on this to load
    // them without their minus.
    void Municipio(int db, const char *codigo, double latMin, double latMax, double lonMin, double lonMax) {
        m_admin->ExecSQL(
            "INSERT INTO TABMUNICIPIO (DB, CODIGO, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
            "LONGITUDE_MAXIMA) VALUES (:DB, :C, :A, :B, :X, :Y)",
            {{"DB", db}, {"C", codigo}, {"A", latMin}, {"B", latMax}, {"X", lonMin}, {"Y", lonMax}});
    }
    // Lives as long as the test, so the count starts at zero for each one.
    TRecordingDialogService::TScope m_dialogos;
};

TEST_P(CoordenadasTest, InclusiveBoundsOfTheMunicipality) {
    Cliente(5, "2024", "GO");
    Municipio(5, "5208707", -20.5, -19.8, -50.25, -49.9);
    auto v = Novo(5);
    // The code is trimmed before the search, and the numbers come out with a decimal comma
    // although they are stored as doubles.
    EXPECT_EQ(v->GetIntervaloLatitude(" 5208707 "), "Latitude entre: -20,5 e -19,8");
    EXPECT_EQ(v->GetIntervaloLongitude("5208707"), "Longitude entre: -50,25 e -49,9");
    // Each text is tried on both axes. The two ranges do not overlap, so at most one may accept
    // it: "-20.5" equals the lowest latitude and passes there, but lies outside -50.25 to -49.9.
    // Point and comma both work as decimal separator, and "-20.51" falls just outside.
    struct {
        const char *coordenada;
        bool latitude, longitude;
    } casos[] = {
        {"-20.5", true, false},   {"-19,8", true, false},      {"-20.51", false, false},
        {"-19.79", false, false}, {" -20,1 ", true, false},    {"-50,25", false, true},
        {"-49.9", false, true},   {"-49.89999", false, false}, {"20,1", false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.coordenada);
        EXPECT_EQ(v->LatitudePermitida("5208707", c.coordenada), c.latitude);
        EXPECT_EQ(v->LongitudePermitida("5208707", c.coordenada), c.longitude);
    }
    // An unknown municipality is no error: the range is empty, the coordinate is refused, and no
    // box is shown.
    EXPECT_EQ(v->GetIntervaloLatitude("9999999"), "");
    EXPECT_FALSE(v->LatitudePermitida("9999999", "-20"));
    EXPECT_FALSE(v->Conexao().Connected());
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// The municipalities are one row per code in the whole file, whichever entity loaded them: every
// entity of the file checks its places against the same bounds.
TEST_P(CoordenadasTest, AMunicipalityCountsForEveryEntityOfTheFile) {
    Cliente(5, "2024", "GO");
    // Loaded under entity 6 while the validator works for 5, so a search limited to the entity
    // would find nothing.
    Municipio(6, "5208708", -30, 10, -60, 10);
    auto v = Novo(5);
    EXPECT_EQ(v->GetIntervaloLatitude("5208708"), "Latitude entre: -30 e 10");
    EXPECT_EQ(v->GetIntervaloLongitude("5208708"), "Longitude entre: -60 e 10");
    EXPECT_TRUE(v->LatitudePermitida("5208708", "10"));
    EXPECT_FALSE(v->LatitudePermitida("5208708", "10,0001"));
    EXPECT_TRUE(v->LongitudePermitida("5208708", "-60"));
    EXPECT_FALSE(v->LongitudePermitida("5208708", "10.5"));
    EXPECT_EQ(m_dialogos->Count(), 0);
}

// For "MG" the bounds are negated and change places: 19.8 and 20.5 are shown as -20,5 to -19,8. A
// positive "20,1" is refused even though it lies between the stored figures.
TEST_P(CoordenadasTest, MGKeepsTheBoundsAsMagnitudes) {
    Cliente(5, "2024", "MG");
    Municipio(5, "3106200", 19.8, 20.5, 43.8, 44.1);
    auto v = Novo(5);
    EXPECT_EQ(v->GetIntervaloLatitude("3106200"), "Latitude entre: -20,5 e -19,8");
    EXPECT_EQ(v->GetIntervaloLongitude("3106200"), "Longitude entre: -44,1 e -43,8");
    EXPECT_TRUE(v->LatitudePermitida("3106200", "-20,1"));
    EXPECT_TRUE(v->LatitudePermitida("3106200", "-19.8"));
    EXPECT_FALSE(v->LatitudePermitida("3106200", "20,1"));
    EXPECT_FALSE(v->LatitudePermitida("3106200", "-20,6"));
    EXPECT_TRUE(v->LongitudePermitida("3106200", "-44"));
    EXPECT_FALSE(v->LongitudePermitida("3106200", "-43,7"));
}

TEST_P(CoordenadasTest, LettersShowTheErrorBoxAndAreRefusedOnBothAxes) {
    Cliente(5, "2024", "GO");
    Municipio(5, "5208707", -20.5, -19.8, -50.2, -49.9);
    auto v = Novo(5);
    EXPECT_FALSE(v->LatitudePermitida("5208707", "abc"));
    // ASSERT rather than EXPECT, because Last() below needs a recorded box.
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_EQ(m_dialogos->Last().Kind, TMsgDlgType::mtError);
    EXPECT_EQ(m_dialogos->Last().Buttons, mbOK);
    EXPECT_EQ(m_dialogos->Last().Text,
              QString::fromUtf8(
                  "Erro ao verificar se a latitude está dentro do intervalo permitido! \r'abc' não é um "
                  "valor de ponto flutuante válido"));
    // The text quoted in the box is '1.2.3': commas are turned into points before the conversion,
    // and the message shows the result.
    EXPECT_FALSE(v->LongitudePermitida("5208707", "1,2,3"));
    ASSERT_EQ(m_dialogos->Count(), 2);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith(
        "Erro ao verificar se a longitude esta dentro do intervalo permitido! \r'1.2.3'"));
}

TEST_P(CoordenadasTest, EmptyCodeOrCoordinateRunsNoQuery) {
    Cliente(5, "2024", "GO");
    auto v = Novo(5);
    // without the table any query would fail with an error box
    v->FechaConexoes();
    // Dropped through the other connection, after the validator's own are closed so that they do
    // not hold the table.
    m_admin->ExecSQL("DROP TABLE TABMUNICIPIO");
    EXPECT_TRUE(v->LatitudePermitida("", "-20"));
    EXPECT_TRUE(v->LatitudePermitida("5208707", "  "));
    // The blank code is looked at first, so "abc" is never converted and raises no box.
    EXPECT_TRUE(v->LongitudePermitida("  ", "abc"));
    EXPECT_EQ(v->GetIntervaloLatitude(" "), "");
    EXPECT_EQ(m_dialogos->Count(), 0);
    // a query that fails: the box of the range and an empty text
    EXPECT_EQ(v->GetIntervaloLongitude("5208707"), "");
    ASSERT_EQ(m_dialogos->Count(), 1);
    EXPECT_TRUE(m_dialogos->Last().Text.startsWith("Erro ao buscar intervalo de longitude! \r"));
    // The connection is closed after a failed query as well as after a good one.
    EXPECT_FALSE(v->Conexao().Connected());
}

// Blank input returns before the connection is touched. A query would leave it closed, as the
// first test shows, so finding it still open proves that none was run.
TEST_P(CoordenadasTest, NothingToCheckLeavesTheConnectionsAsTheyAre) {
    Cliente(5, "2024", "GO");
    auto v = Novo(5);
    ASSERT_TRUE(v->Conexao().Connected()); // open since construction
    EXPECT_TRUE(v->LatitudePermitida(" ", "-20"));
    EXPECT_TRUE(v->LongitudePermitida("5208707", ""));
    EXPECT_EQ(v->GetIntervaloLongitude(""), "");
    EXPECT_TRUE(v->Conexao().Connected());
    EXPECT_EQ(m_dialogos->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, CoordenadasTest, ::testing::ValuesIn(kBackends), NomeBackend);

} // namespace
