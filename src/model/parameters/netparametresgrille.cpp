#include "model/parameters/netparametresgrille.h"

#include "foundation/text/encodage.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametreslibelles.h"
#include "records/formatters/binaryformatter.h"
#include "storage/errors/exceptionsnet.h"

#include <array>

namespace zv {

namespace netparametresgrille {

// One stored label: its text and its four flags in the order of TypeVisibiliteLibelle.
struct TypeInfosHeure {
    QString StrHeure;
    std::array<bool, cNombreVisibilitesLibelle> Visible{};
};

enum class TypeDispositionLibelle { Court16, Court18, Courant };

bool LireOctetBooleen(TBinaryFormatter& AFormateur) {
    uint8_t octet = 0;
    AFormateur.LireByte(octet);
    return octet != 0;
}

// A counted string of at most 13 ANSI characters in 14 bytes.
QString LireChaineCourte13(TBinaryFormatter& AFormateur) {
    uint8_t octets[14] = {};
    AFormateur.LireOctets(octets, sizeof(octets));
    const int longueur = std::min<int>(octets[0], 13);
    return TEncoding::ANSI()->GetString(QByteArray(reinterpret_cast<const char*>(octets + 1), longueur));
}

TypeInfosHeure LireInfosHeure(TBinaryFormatter& AFormateur, TypeDispositionLibelle ADisposition) {
    TypeInfosHeure infos;
    switch (ADisposition) {
    case TypeDispositionLibelle::Court16: {
        infos.StrHeure = LireChaineCourte13(AFormateur);
        const bool ecran = LireOctetBooleen(AFormateur);
        const bool impression = LireOctetBooleen(AFormateur);
        infos.Visible = {ecran, impression, ecran, impression};
        break;
    }
    case TypeDispositionLibelle::Court18:
        infos.StrHeure = LireChaineCourte13(AFormateur);
        for (bool& visible : infos.Visible)
            visible = LireOctetBooleen(AFormateur);
        break;
    case TypeDispositionLibelle::Courant:
        AFormateur.LireChaine(infos.StrHeure);
        for (bool& visible : infos.Visible)
            visible = LireOctetBooleen(AFormateur);
        break;
    }
    return infos;
}

void EcrireInfosHeure(TBinaryFormatter& AFormateur, const QString& AStrHeure,
                      const std::array<bool, cNombreVisibilitesLibelle>& AVisible) {
    AFormateur.EcrireChaine(AStrHeure);
    for (bool visible : AVisible)
        AFormateur.EcrireByte(visible ? 1 : 0);
}

// The old grid's places per day and per hour; 0 without a conversion (or an unusable old grid).
std::pair<int32_t, int32_t> GrilleAConvertir(const TGestionConversionGrilleHoraire* AConversion) {
    if (!AConversion || AConversion->PlacesParJourAConvertir() <= 0 || AConversion->PlacesParHeureAConvertir() <= 0)
        return {0, 0};
    return {AConversion->PlacesParJourAConvertir(), AConversion->PlacesParHeureAConvertir()};
}

QString NormaliserLibelle(const QString& ALibelle) {
    const QString libelle = ALibelle.trimmed();
    return libelle.isEmpty() ? QStringLiteral("00h00") : libelle;
}

int32_t MinutesDuLibelle(const QString& ALibelle) {
    const int32_t position = ALibelle.indexOf(QLatin1Char('h'));
    const int32_t heures = (position < 0 ? ALibelle : ALibelle.left(position)).trimmed().toInt();
    const int32_t minutes = position < 0 ? 0 : ALibelle.mid(position + 1).trimmed().toInt();
    return heures * 60 + minutes;
}

} // namespace netparametresgrille

using namespace netparametresgrille;

// ---- "TPS"

TNetParametresTemps::TNetParametresTemps(TNetBaseTrans* ABase, TParametresTemps* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("TPS")), FTemps(AParametres) {}

void TNetParametresTemps::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    double premiereDate = 0, dateMajSMS = 0;
    int64_t domaine = 0;
    uint8_t cloture = 0;
    uint32_t jours = 0, placesParJour = 0, heuresParJour = 0;
    AFormateur.LireDouble(premiereDate);
    AFormateur.LireInt64(domaine);
    AFormateur.LireByte(cloture);
    AFormateur.LireCardinal(jours);
    AFormateur.LireDouble(dateMajSMS);
    AFormateur.LireCardinal(placesParJour);
    AFormateur.LireCardinal(heuresParJour);
    // The grid's arithmetic divides by these.
    if (heuresParJour < 1 || placesParJour > uint32_t(cPlacesParJourMax) || placesParJour / heuresParJour < 1
        || placesParJour / heuresParJour > 60)
        throw EExceptionLectureFichier(QStringLiteral("Grille horaire invalide : %1 places pour %2 heures par jour")
                                           .arg(placesParJour)
                                           .arg(heuresParJour));
    FTemps->SetPremiereDate(TDateTime(premiereDate));
    FTemps->SetDomaineVerrouillage(TypeDomaine::DeValeur(uint64_t(domaine)));
    FTemps->SetClotureAutomatique(cloture != 0);
    FTemps->JoursOuvres().SetValeur(TJourZV::CardinalEnEnsembleJoursZV(jours));
    FTemps->SetDateMajSMS(TDateTime(dateMajSMS));
    FTemps->SetPlacesParJour(int32_t(placesParJour));
    FTemps->SetHeuresParJour(int32_t(heuresParJour));
}

void TNetParametresTemps::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    AFormateur.EcrireDouble(FTemps->GetPremiereDate().Valeur);
    AFormateur.EcrireInt64(int64_t(FTemps->GetDomaineVerrouillage().Valeur()));
    AFormateur.EcrireByte(FTemps->GetClotureAutomatique() ? 1 : 0);
    AFormateur.EcrireCardinal(TJourZV::EnsembleJoursZVEnCardinal(FTemps->JoursOuvres().GetValeur()));
    AFormateur.EcrireDouble(FTemps->GetDateMajSMS().Valeur);
    AFormateur.EcrireCardinal(uint32_t(FTemps->GetPlacesParJour()));
    AFormateur.EcrireCardinal(uint32_t(FTemps->GetHeuresParJour()));
}

// ---- "LIBH"

TNetParametresLibelleHeure::TNetParametresLibelleHeure(TNetBaseTrans* ABase, TParametresLibelleHeure* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("LIBH")), FLibelles(AParametres) {}

void TNetParametresLibelleHeure::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    const TypeDispositionLibelle disposition = VersionInferieureA(10, 0, 0)   ? TypeDispositionLibelle::Court16
                                               : VersionInferieureA(12, 0, 0) ? TypeDispositionLibelle::Court18
                                                                              : TypeDispositionLibelle::Courant;
    TParametresTemps* temps = FLibelles->ParametresTemps();
    const int32_t derniere = std::min(temps->DernierePlaceJour(), cPlacesParJourMax);
    const auto affecter = [&](TypePositionPlage APosition, int32_t APlace, const TypeInfosHeure& AInfos) {
        FLibelles->SetHoraire(APosition, APlace, NormaliserLibelle(AInfos.StrHeure));
        for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
            FLibelles->SetVisible(TypeVisibiliteLibelle(genre), APosition, APlace, AInfos.Visible[genre]);
    };

    const auto [anciennesPlaces, anciennesParHeure] = GrilleAConvertir(FConversion);
    if (anciennesPlaces == 0) {
        for (int32_t place = 0; place <= derniere; ++place) {
            affecter(TypePositionPlage::H_Debut, place, LireInfosHeure(AFormateur, disposition));
            affecter(TypePositionPlage::H_Fin, place, LireInfosHeure(AFormateur, disposition));
        }
        FLibelles->AlignerVisibilitesFin();
        return;
    }

    const int32_t placesParJour = temps->GetPlacesParJour();
    const int32_t placesParHeure = temps->PlacesParHeure();
    std::vector<std::pair<TypeInfosHeure, TypeInfosHeure>> anciennes;
    for (int32_t i = 0; i < anciennesPlaces; ++i) {
        TypeInfosHeure debut = LireInfosHeure(AFormateur, disposition);
        anciennes.emplace_back(std::move(debut), LireInfosHeure(AFormateur, disposition));
    }
    if (anciennesParHeure == placesParHeure) {
        for (int32_t i = 0; i < anciennesPlaces && i <= derniere; ++i) {
            affecter(TypePositionPlage::H_Debut, i, anciennes[i].first);
            affecter(TypePositionPlage::H_Fin, i, anciennes[i].second);
        }
    } else {
        for (int32_t i = 0; i < anciennesPlaces; ++i) {
            const bool surLHeure = i % anciennesParHeure == 0;
            const bool surLaDemi = placesParHeure > 1 && (i % anciennesParHeure) * 2 == anciennesParHeure;
            if (!surLHeure && !surLaDemi)
                continue;
            const int32_t nouvelle = i * placesParHeure / anciennesParHeure;
            if (nouvelle > placesParJour + 1)
                break;
            if (nouvelle > 0 && i > 0)
                FLibelles->SetHoraire(TypePositionPlage::H_Fin, nouvelle - 1, NormaliserLibelle(anciennes[i - 1].second.StrHeure));
            if (nouvelle > placesParJour || nouvelle >= cNombrePlacesLibelleHeure)
                break;
            FLibelles->SetHoraire(TypePositionPlage::H_Debut, nouvelle, NormaliserLibelle(anciennes[i].first.StrHeure));
            for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre) {
                FLibelles->SetVisible(TypeVisibiliteLibelle(genre), TypePositionPlage::H_Debut, nouvelle,
                                      anciennes[i].first.Visible[genre]);
                FLibelles->SetVisible(TypeVisibiliteLibelle(genre), TypePositionPlage::H_Fin, nouvelle,
                                      anciennes[i].second.Visible[genre]);
            }
        }
    }
    // The hours the old day did not have.
    const int32_t anciennesHeures = anciennesPlaces / anciennesParHeure;
    if (anciennesHeures < temps->GetHeuresParJour() && placesParHeure >= 1 && placesParHeure <= 60) {
        const int32_t premiere = anciennesHeures * placesParHeure;
        const QString fin = premiere > 0 ? FLibelles->GetHoraire(TypePositionPlage::H_Fin, premiere - 1) : QString();
        if (!fin.isEmpty()) {
            const int32_t pas = 60 / placesParHeure;
            const int32_t depart = MinutesDuLibelle(fin);
            for (int32_t place = premiere; place <= placesParJour && place < cNombrePlacesLibelleHeure; ++place) {
                const int32_t k = place - premiere;
                FLibelles->SetHoraire(TypePositionPlage::H_Debut, place, LibelleHeure(depart + k * pas));
                FLibelles->SetHoraire(TypePositionPlage::H_Fin, place, LibelleHeure(depart + (k + 1) * pas));
                for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre) {
                    FLibelles->SetVisible(TypeVisibiliteLibelle(genre), TypePositionPlage::H_Debut, place,
                                          place % placesParHeure == 0);
                    FLibelles->SetVisible(TypeVisibiliteLibelle(genre), TypePositionPlage::H_Fin, place,
                                          (place + 1) % placesParHeure == 0);
                }
            }
        }
    }
    FLibelles->AlignerVisibilitesFin();
}

void TNetParametresLibelleHeure::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    const int32_t derniere = std::min(FLibelles->ParametresTemps()->DernierePlaceJour(), cPlacesParJourMax);
    for (int32_t place = 0; place <= derniere; ++place)
        for (TypePositionPlage position : {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin}) {
            std::array<bool, cNombreVisibilitesLibelle> visible{};
            for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
                visible[genre] = FLibelles->GetVisible(TypeVisibiliteLibelle(genre), position, place);
            EcrireInfosHeure(AFormateur, FLibelles->GetHoraire(position, place), visible);
        }
}

// ---- "LIBS"

TNetParametresLibelleSequence::TNetParametresLibelleSequence(TNetBaseTrans* ABase, TParametresLibelleSequence* AParametres)
    : TNetParametresBaseZV(ABase, AParametres, QStringLiteral("LIBS")), FLibelles(AParametres) {}

void TNetParametresLibelleSequence::Lire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Lire(AFormateur);
    const TypeDispositionLibelle disposition =
        VersionInferieureA(12, 0, 0) ? TypeDispositionLibelle::Court18 : TypeDispositionLibelle::Courant;
    const auto [anciennesPlaces, anciennesParHeure] = GrilleAConvertir(FConversion);
    const int32_t nombre = anciennesPlaces > 0 ? anciennesPlaces / anciennesParHeure
                                               : FLibelles->ParametresTemps()->GetHeuresParJour();
    for (int32_t heure = 0; heure < nombre; ++heure) {
        const TypeInfosHeure infos = LireInfosHeure(AFormateur, disposition);
        if (heure >= cNombrePlacesLibelleSequence)
            continue;
        FLibelles->SetHoraire(heure, infos.StrHeure);
        for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
            FLibelles->SetVisible(TypeVisibiliteLibelle(genre), heure, infos.Visible[genre]);
    }
}

void TNetParametresLibelleSequence::Ecrire(TBinaryFormatter& AFormateur) {
    TNetParametresBase::Ecrire(AFormateur);
    const int32_t nombre = std::min(FLibelles->ParametresTemps()->GetHeuresParJour(), cNombrePlacesLibelleSequence);
    for (int32_t heure = 0; heure < nombre; ++heure) {
        std::array<bool, cNombreVisibilitesLibelle> visible{};
        for (int genre = 0; genre < cNombreVisibilitesLibelle; ++genre)
            visible[genre] = FLibelles->GetVisible(TypeVisibiliteLibelle(genre), heure);
        EcrireInfosHeure(AFormateur, FLibelles->GetHoraire(heure), visible);
    }
}

} // namespace zv
