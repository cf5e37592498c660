#include "storage/sql/structuretable.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"

namespace zv {

namespace structuretable {

QString Quoter(const QString& ATexte) {
    QString texte = ATexte;
    texte.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + texte + QLatin1Char('\'');
}

QString NomsChamps(const QList<TStructureChamp*>& AChamps) {
    QStringList noms;
    for (const TStructureChamp* champ : AChamps)
        noms.append(champ->FNom);
    return noms.join(QStringLiteral(", "));
}

} // namespace structuretable


QString TStructureChamp::Declaration() const {
    return FNullInterdit ? GetDeclaration() + QStringLiteral(" NOT NULL") : GetDeclaration();
}

QString TStructureChampChaine::GetDeclaration() const {
    return Format(QStringLiteral("VARCHAR (%d)"), {FTaille});
}

void TStructureChampChaine::SetValeur(const QString& AValeur) {
    FValeurChaine = AValeur.left(FTaille);
    if (FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_Oracle)
        FValeurChaine.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
}

QString TStructureChampChaine::GetValeur() const {
    QString texte = FValeurChaine;
    if (FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_MySQL)
        texte.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return structuretable::Quoter(texte);
}

QString TStructureChampCardinal::GetDeclaration() const {
    return FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_MySQL ? QStringLiteral("INTEGER UNSIGNED")
                                                                : QStringLiteral("INTEGER");
}

QString TStructureChampCardinal::GetValeur() const {
    return QString::number(FValeur);
}

QString TStructureChampReference::GetValeur() const {
    return FValeur == 0 ? QStringLiteral("NULL") : TStructureChampCardinal::GetValeur();
}

QString TStructureChampDouble::GetValeur() const {
    // The general form with 15 significant digits and the settings' separator.
    QString texte = QString::number(FValeur, 'g', 15);
    if (FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_MySQL)
        texte.replace(QLatin1Char(','), QLatin1Char('.'));
    else
        texte.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    return structuretable::Quoter(texte);
}

QString TStructureChampDate::GetDeclaration() const {
    return FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_Oracle ? QStringLiteral("DATE") : QStringLiteral("DATETIME");
}

QString TStructureChampDate::GetValeur() const {
    const QString date = FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), FValeurDate, FormatSettings());
    if (FFormatSQLST == TypeFormatSpecifiqueSQL::FSSQL_Oracle)
        return QStringLiteral("To_Date('") + date + QStringLiteral("', 'YYYY-MM-DD HH24:MI:SS')");
    return structuretable::Quoter(date);
}

TStructureChampBoolean::TStructureChampBoolean(const QString& ANom)
    : TStructureChampBoolean(ANom, QStringLiteral("oui"), QStringLiteral("non"), 3) {}

TStructureChampBoolean::TStructureChampBoolean(const QString& ANom, const QString& AChaineTrue,
                                               const QString& AChaineFalse, int32_t ATaille)
    : TStructureChamp(ANom), FChaineTrue(AChaineTrue), FChaineFalse(AChaineFalse), FTaille(ATaille) {}

QString TStructureChampBoolean::GetDeclaration() const {
    return Format(QStringLiteral("VARCHAR (%d)"), {FTaille});
}

QString TStructureChampBoolean::GetValeur() const {
    return structuretable::Quoter(FValeur ? FChaineTrue : FChaineFalse);
}

QString TStructureChampDomaine::GetValeur() const {
    const uint64_t semaines = FValeur.Valeur() & TypeDomaine::Masque;
    QStringList textes;
    for (int semaine = 1; semaine <= 53; ++semaine)
        if (semaines >> semaine & 1u)
            textes.append(QStringLiteral("%1").arg(semaine, 2, 10, QLatin1Char('0')));
    return structuretable::Quoter(textes.join(QLatin1Char(',')));
}

QString TStructureChampIntegerDynArray::GetValeur() const {
    QStringList textes;
    for (int32_t valeur : FValeur)
        textes.append(QString::number(valeur));
    return structuretable::Quoter(textes.join(QLatin1Char(',')));
}

QString TStructureChampCouleur::GetValeur() const {
    return QString::number(FValeur & 0xFFFFFF);
}

void TStructureTable::AjouterChampPossede(std::unique_ptr<TStructureChamp> AChamp) {
    AChamp->FFormatSQLST = FFormatSQL;
    FChamps.push_back(std::move(AChamp));
}

TStructureChamp* TStructureTable::GetChampDepuisNom(const QString& ANomChamp) const {
    for (const auto& champ : FChamps)
        if (ComparerChainesLocale(champ->FNom, ANomChamp, ocIgnorerCasse) == 0)
            return champ.get();
    return nullptr;
}

void TDictionnaireStructureChamp::AddTable(const TStructureTable& ATable) {
    for (int32_t i = 0; i < ATable.NombreChamps(); ++i)
        Add(ATable.GetChampDepuisIndex(i));
}

QString InstructionCreationTable(const TStructureTable& ATable) {
    const QString saut = QStringLiteral("\r\n   ");
    QStringList lignes;
    for (int32_t i = 0; i < ATable.NombreChamps(); ++i) {
        const TStructureChamp* champ = ATable.GetChampDepuisIndex(i);
        lignes.append(saut + champ->FNom + QLatin1Char(' ') + champ->Declaration());
    }
    QString cle;
    if (ATable.FContraintePK)
        cle = QLatin1Char(',') + saut +
              Format(QStringLiteral("CONSTRAINT %s PRIMARY KEY (%s)"),
                     {ATable.FContraintePK->FNom, structuretable::NomsChamps(ATable.FContraintePK->FChamps)});
    QString etrangeres;
    for (const TStructureContrainteFK& fk : ATable.FContraintesFK)
        etrangeres += QLatin1Char(',') + saut +
                      Format(QStringLiteral("CONSTRAINT %s FOREIGN KEY (%s) REFERENCES %s (%s)"),
                             {fk.FNom, fk.FChamp->FNom, fk.FTableFK->FNomTable, fk.FChampFK->FNom});
    const QString format = ATable.FFormatSQL == TypeFormatSpecifiqueSQL::FSSQL_MySQL
                               ? QStringLiteral("CREATE TABLE IF NOT EXISTS %s (%s%s%s) COLLATE latin1_general_cs")
                               : QStringLiteral("CREATE TABLE %s (%s%s%s)");
    return Format(format, {ATable.FNomTable, lignes.join(QLatin1Char(',')), cle, etrangeres});
}

QStringList InstructionsCreationIndex(const TStructureTable& ATable) {
    QStringList instructions;
    for (const TStructureIndex& index : ATable.FIndex)
        instructions.append(Format(QStringLiteral("CREATE %s INDEX %s ON %s (%s)"),
                                   {index.FUnique ? QStringLiteral("UNIQUE") : QString(), index.FNom, ATable.FNomTable,
                                    structuretable::NomsChamps(index.FChamps)}));
    return instructions;
}

QString InstructionInsertion(const TStructureTable& ATable) {
    QStringList noms, valeurs;
    for (int32_t i = 0; i < ATable.NombreChamps(); ++i) {
        noms.append(ATable.GetChampDepuisIndex(i)->FNom);
        valeurs.append(ATable.GetChampDepuisIndex(i)->GetValeur());
    }
    return Format(QStringLiteral("INSERT INTO %s (%s) VALUES (%s)"),
                  {ATable.FNomTable, noms.join(QStringLiteral(", ")), valeurs.join(QStringLiteral(", "))});
}

QString InstructionSuppressionTable(const TStructureTable& ATable) {
    return Format(ATable.FFormatSQL == TypeFormatSpecifiqueSQL::FSSQL_MySQL ? QStringLiteral("DROP TABLE IF EXISTS %s")
                                                                           : QStringLiteral("DROP TABLE %s"),
                  {ATable.FNomTable});
}

} // namespace zv
