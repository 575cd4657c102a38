"use strict";
// The browser viewer: the league core (rwk-modul.js, WebAssembly) builds every
// view; this page only shows its rows and selection lists and keeps the
// selections in the address, under the names of `rwk show`'s options.
(function () {
  const ANSICHTEN = [
    ["tabellen", "Mannschaftstabellen"],
    ["ergebnisse", "Mannschaftsergebnisse"],
    ["aufstellungen", "Mannschaftsaufstellungen"],
    ["einzel", "Einzelergebnisse"],
    ["vereine", "Vereine"],
  ];
  const OPTIONEN = ["disziplin", "kampf", "schnitt", "klasse", "jahrgangsklasse", "mindest", "verein", "filter"];
  const DATEI_IM_MODUL = "/ergebnisdatei";
  // Above this many rows only the rows in sight (and a margin) are in the table.
  const FENSTER_AB = 300;
  const RAND = 10;

  const $ = (id) => document.getElementById(id);
  let modul = null;
  let geoeffnet = null;    // name of the file the module holds
  let zeilen = [];         // {marke, zellen} of the view shown
  let spalten = [];
  let zeilenhoehe = 0;
  let fenster = [-1, -1];  // rows now in the table
  let vorrat = {};         // a scrolled window's rows and its two spacers
  let nameSpalte = -1;
  let ergebnisSpalte = -1;

  // ---- the address -------------------------------------------------------

  function adresseLesen() {
    const p = new URLSearchParams(location.search);
    const optionen = {};
    for (const name of OPTIONEN) if (p.has(name)) optionen[name] = p.get(name);
    return { datei: p.get("datei"), ansicht: p.has("ansicht") ? p.get("ansicht") : "tabellen", optionen };
  }

  function adresseSchreiben(stand, neu) {
    const p = new URLSearchParams();
    if (stand.datei) p.set("datei", stand.datei);
    p.set("ansicht", stand.ansicht);
    for (const name of OPTIONEN) if (name in stand.optionen) p.set(name, stand.optionen[name]);
    // A flag stands without a value, as on the command line.
    const text = "?" + p.toString().replace(/(^|&)schnitt=(&|$)/, "$1schnitt$2");
    if (neu) history.pushState(null, "", text);
    else history.replaceState(null, "", text);
  }

  // ---- messages ------------------------------------------------------------

  function melden(text) {
    const m = $("meldung");
    m.textContent = text;
    m.hidden = !text;
  }

  // ---- opening a file ------------------------------------------------------

  function oeffnen(bytes, name) {
    modul.FS.writeFile(DATEI_IM_MODUL, bytes);
    const fehler = modul.ccall("rwk_oeffnen", "string", ["string", "string"], [DATEI_IM_MODUL, name]);
    modul.FS.unlink(DATEI_IM_MODUL);
    if (fehler) {
      geoeffnet = null;
      $("ansicht").hidden = true;
      melden(fehler);
      return false;
    }
    geoeffnet = name;
    return true;
  }

  // A site's viewer reads only a file beside it: a plain name, nothing that
  // leads to another folder or host.
  function dateinameErlaubt(name) {
    return /^[^/\\:?#]+$/.test(name) && !name.startsWith(".");
  }

  async function laden(name) {
    if (!dateinameErlaubt(name)) {
      melden("Fehler beim Einlesen der Datei: " + name + ": kein Dateiname in diesem Ordner");
      return false;
    }
    let antwort;
    try {
      antwort = await fetch(encodeURIComponent(name), { cache: "no-cache" });
    } catch (e) {
      melden("Fehler beim Einlesen der Datei: " + name + ": nicht erreichbar");
      return false;
    }
    if (!antwort.ok) {
      melden("Fehler beim Einlesen der Datei: " + name + ": " +
             (antwort.status === 404 ? "Datei nicht gefunden" : "Antwort " + antwort.status));
      return false;
    }
    return oeffnen(new Uint8Array(await antwort.arrayBuffer()), name);
  }

  function dateiWaehlen(datei) {
    const leser = new FileReader();
    leser.onload = () => {
      if (!oeffnen(new Uint8Array(leser.result), datei.name)) return;
      // The selections of the address apply to the file handed over.
      const stand = adresseLesen();
      stand.datei = datei.name;
      adresseSchreiben(stand, true);
      zeigen(stand);
    };
    leser.onerror = () => melden("Fehler beim Einlesen der Datei: " + datei.name + ": nicht lesbar");
    leser.readAsArrayBuffer(datei);
  }

  // ---- one view --------------------------------------------------------------

  function tsvText(text) {
    return text.replace(/\\(.)/g, (_, z) => (z === "n" ? "\n" : z === "t" ? "\t" : z === "r" ? "\r" : z));
  }

  function zeigen(stand) {
    const optionen = {};
    for (const [name, wert] of Object.entries(stand.optionen)) optionen["--" + name] = wert;
    const antwort = modul.ccall("rwk_ansicht", "string", ["string"],
                                [JSON.stringify({ ansicht: stand.ansicht, optionen })]);
    const kopfEnde = antwort.indexOf("\n");
    const kopf = JSON.parse(antwort.slice(0, kopfEnde));
    $("ansicht").hidden = false;
    reiterSetzen(stand.ansicht);
    if (kopf.fehler) {
      melden(kopf.fehler);
      $("auswahl").hidden = true;
      zeilen = [];
      spalten = [];
      tabelleAufbauen(stand.ansicht);
      return;
    }
    melden("");
    $("auswahl").hidden = false;
    document.title = kopf.titel || "RWK-Ergebnisse";
    $("titel").textContent = kopf.titel || "RWK-Ergebnisse";
    $("kontakt").textContent = kopf.kontakt;
    auswahlSetzen(stand, kopf);
    const tsv = antwort.slice(kopfEnde + 1).split("\n");
    spalten = tsv[0].split("\t").slice(1).map(tsvText);
    zeilen = [];
    for (let i = 1; i < tsv.length; ++i) {
      if (tsv[i] === "") continue;
      const felder = tsv[i].split("\t");
      zeilen.push({ marke: felder[0] === "1", zellen: felder.slice(1).map(tsvText) });
    }
    tabelleAufbauen(stand.ansicht);
    if (!performance.getEntriesByName("erste-tabelle").length) performance.mark("erste-tabelle");
  }

  function reiterSetzen(ansicht) {
    for (const knopf of $("reiter").children) {
      const gewaehlt = knopf.dataset.ansicht === ansicht;
      knopf.setAttribute("aria-selected", gewaehlt ? "true" : "false");
      knopf.tabIndex = gewaehlt ? 0 : -1;
    }
  }

  // ---- the selection lists -----------------------------------------------------

  // Which list each field shows on which view, and how an entry becomes an option.
  const FELDER = {
    ergebnisse: [["kampf", "kampf_m", (i) => (i === 0 ? ["schnitt", ""] : ["kampf", String(i)])]],
    aufstellungen: [["kampf", "knr_ma", (i) => ["kampf", String(i + 1)]],
                    ["klasse", "mkl", (i) => ["klasse", String(i + 1)]]],
    einzel: [["kampf", "kampf_e", (i) => (i === 0 ? ["schnitt", ""] : ["kampf", String(i)])],
             ["jahrgangsklasse", "jkl", (i) => ["jahrgangsklasse", String(i)]],
             ["mindest", "anz_erg", (i) => ["mindest", String(i + 1)]]],
    vereine: [["verein", "vereine", (i, liste) => ["verein", String(liste.nummern[i])]],
              ["filter", "vr_ea", (i) => ["filter", String(i)]]],
  };

  function listeFuellen(select, eintraege, index) {
    select.textContent = "";
    if (index < 0) select.add(new Option("", "-1"));
    eintraege.forEach((text, i) => select.add(new Option(text, String(i))));
    select.value = String(index);
  }

  function auswahlSetzen(stand, kopf) {
    for (const feld of ["kampf", "klasse", "jahrgangsklasse", "mindest", "verein", "filter"]) $("feld-" + feld).hidden = true;
    const d = $("wahl-disziplin");
    d.textContent = "";
    for (const punkt of kopf.disziplinen) {
      const o = new Option(punkt.titel, String(punkt.slot));
      d.add(o);
      if (punkt.markiert) d.value = String(punkt.slot);
    }
    d.onchange = () => waehlen(stand, { disziplin: d.value }, true);
    for (const [feld, liste, option] of FELDER[stand.ansicht] || []) {
      const l = kopf[liste];
      $("feld-" + feld).hidden = !l.sichtbar;
      const select = $("wahl-" + feld);
      listeFuellen(select, l.eintraege, l.index);
      select.onchange = () => {
        const i = Number(select.value);
        if (i < 0) return;
        const [name, wert] = option(i, l);
        waehlen(stand, { [name]: wert }, false);
      };
    }
  }

  // A selection the user changed: the new address, then its view. A new
  // discipline starts its lists afresh; a round and the ring average exclude
  // each other.
  function waehlen(stand, neu, neueDisziplin) {
    const optionen = neueDisziplin ? {} : Object.assign({}, stand.optionen);
    if ("kampf" in neu) delete optionen.schnitt;
    if ("schnitt" in neu) delete optionen.kampf;
    Object.assign(optionen, neu);
    const naechster = { datei: stand.datei, ansicht: stand.ansicht, optionen };
    adresseSchreiben(naechster, true);
    zeigen(naechster);
  }

  // ---- the table, in windows of rows ---------------------------------------------

  function spalteMitTitel(titel) {
    const getrimmt = spalten.map((s) => s.trim());
    for (const t of titel) {
      const i = getrimmt.indexOf(t);
      if (i >= 0) return i;
    }
    return -1;
  }

  function tabelleAufbauen(ansicht) {
    const titel = ANSICHTEN.find((a) => a[0] === ansicht);
    $("tabellen-titel").textContent = titel ? titel[1] : "";
    nameSpalte = spalteMitTitel(["Name", "Mannschaft", "Heimmannschaft"]);
    ergebnisSpalte = spalteMitTitel(["Punkte", "Ringe", "Ringschnitt", "Schnitt", "E1"]);
    const kopf = $("tabelle").tHead;
    kopf.textContent = "";
    const tr = kopf.insertRow();
    spalten.forEach((text, s) => {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = text;
      if (s === nameSpalte) th.className = "name";
      if (s === ergebnisSpalte) th.className = "ergebnis";
      tr.appendChild(th);
    });
    $("tabelle").setAttribute("aria-rowcount", String(zeilen.length + 1));
    $("liste").classList.toggle("gefenstert", zeilen.length > FENSTER_AB);
    $("liste").scrollTop = 0;
    fenster = [-1, -1];
    vorrat = {};
    zeilenhoehe = 0;
    fensterZeichnen();
  }

  function zeileMachen(i) {
    const tr = document.createElement("tr");
    tr.tabIndex = -1;
    for (let s = 0; s < spalten.length; ++s) {
      const td = document.createElement("td");
      td.appendChild(document.createTextNode(""));
      if (s === nameSpalte) td.className = "name";
      else if (s === ergebnisSpalte) td.className = "ergebnis";
      tr.appendChild(td);
    }
    zeileFuellen(tr, i);
    return tr;
  }

  function zeileFuellen(tr, i) {
    const z = zeilen[i];
    tr.dataset.zeile = String(i);
    tr.setAttribute("aria-rowindex", String(i + 2));
    tr.className = z.marke ? "marke" : "";
    for (let s = 0; s < spalten.length; ++s) {
      const text = z.zellen[s] || "";
      const knoten = tr.cells[s].firstChild;
      if (knoten.data !== text) knoten.data = text;
    }
  }

  function platzhalter(hoehe) {
    const tr = document.createElement("tr");
    tr.className = "platzhalter";
    tr.setAttribute("aria-hidden", "true");
    tr.style.height = hoehe + "px";
    return tr;
  }

  function fensterZeichnen() {
    const koerper = $("tabelle").tBodies[0];
    const liste = $("liste");
    let von = 0;
    let bis = zeilen.length;
    if (zeilen.length > FENSTER_AB) {
      if (!zeilenhoehe) {
        koerper.textContent = "";
        koerper.appendChild(zeileMachen(0));
        zeilenhoehe = koerper.rows[0].getBoundingClientRect().height || 20;
      }
      const oben = Math.max(0, liste.scrollTop - $("tabelle").tHead.getBoundingClientRect().height);
      von = Math.max(0, Math.floor(oben / zeilenhoehe) - RAND);
      bis = Math.min(zeilen.length, Math.ceil((oben + liste.clientHeight) / zeilenhoehe) + RAND);
    }
    if (von === fenster[0] && bis === fenster[1]) return;
    fenster = [von, bis];
    if (zeilen.length > FENSTER_AB) {
      fensterNeuFuellen(koerper, von, bis);
      return;
    }
    const teil = document.createDocumentFragment();
    if (von > 0) teil.appendChild(platzhalter(von * zeilenhoehe));
    for (let i = von; i < bis; ++i) teil.appendChild(zeileMachen(i));
    if (bis < zeilen.length) teil.appendChild(platzhalter((zeilen.length - bis) * zeilenhoehe));
    koerper.textContent = "";
    koerper.appendChild(teil);
  }

  // A scrolled window keeps its rows and gives them the texts of the rows now
  // in sight: new elements for every cell of every frame cost more than a
  // frame has.
  function fensterNeuFuellen(koerper, von, bis) {
    if (!vorrat.oben || vorrat.oben.parentNode !== koerper) {
      koerper.textContent = "";
      vorrat = { oben: platzhalter(0), unten: platzhalter(0), zeilen: [] };
      koerper.appendChild(vorrat.oben);
      koerper.appendChild(vorrat.unten);
    }
    // The focus stays with the row it was on, wherever that row is drawn now.
    const fokus = vorrat.zeilen.includes(document.activeElement) ? Number(document.activeElement.dataset.zeile) : -1;
    const anzahl = bis - von;
    while (vorrat.zeilen.length < anzahl) {
      const tr = zeileMachen(von + vorrat.zeilen.length);
      koerper.insertBefore(tr, vorrat.unten);
      vorrat.zeilen.push(tr);
    }
    while (vorrat.zeilen.length > anzahl) vorrat.zeilen.pop().remove();
    for (let k = 0; k < anzahl; ++k) zeileFuellen(vorrat.zeilen[k], von + k);
    vorrat.oben.style.height = von * zeilenhoehe + "px";
    vorrat.oben.hidden = von === 0;
    vorrat.unten.style.height = (zeilen.length - bis) * zeilenhoehe + "px";
    vorrat.unten.hidden = bis === zeilen.length;
    if (fokus >= von && fokus < bis) vorrat.zeilen[fokus - von].focus({ preventScroll: true });
  }

  // ---- courses and printouts ---------------------------------------------------

  function verlaufZeigen(zeile, spalte) {
    const svg = modul.ccall("rwk_verlauf", "string", ["number", "number"], [zeile, spalte]);
    if (!svg) return false;
    const bild = $("verlauf-bild");
    bild.innerHTML = svg.replace(/^<\?xml[^>]*>\s*/, "");
    const titel = bild.querySelector("title");
    $("verlauf-titel").textContent = titel ? titel.textContent : "Verlauf";
    const svgKnoten = bild.querySelector("svg");
    svgKnoten.setAttribute("role", "img");
    svgKnoten.setAttribute("aria-label", $("verlauf-titel").textContent);
    svgKnoten.removeAttribute("width");
    svgKnoten.removeAttribute("height");
    $("verlauf").showModal();
    return true;
  }

  function drucken() {
    const seiten = JSON.parse(modul.ccall("rwk_druck", "string", [], []));
    const ziel = $("druckseiten");
    ziel.textContent = "";
    for (const svg of seiten) {
      const seite = document.createElement("div");
      seite.className = "seite";
      seite.innerHTML = svg.replace(/^<\?xml[^>]*>\s*/, "");
      ziel.appendChild(seite);
    }
    if (seiten.length) window.print();
  }

  // ---- wiring -------------------------------------------------------------------

  function reiterAnlegen() {
    const leiste = $("reiter");
    ANSICHTEN.forEach(([name, titel]) => {
      const knopf = document.createElement("button");
      knopf.type = "button";
      knopf.setAttribute("role", "tab");
      knopf.dataset.ansicht = name;
      knopf.textContent = titel;
      knopf.addEventListener("click", () => {
        const jetzt = adresseLesen();
        const optionen = "disziplin" in jetzt.optionen ? { disziplin: jetzt.optionen.disziplin } : {};
        const stand = { datei: jetzt.datei, ansicht: name, optionen };
        adresseSchreiben(stand, true);
        zeigen(stand);
      });
      leiste.appendChild(knopf);
    });
    // Arrow keys move between the tabs, as in a tab list.
    leiste.addEventListener("keydown", (e) => {
      const knoepfe = Array.from(leiste.children);
      const i = knoepfe.indexOf(document.activeElement);
      if (i < 0 || (e.key !== "ArrowRight" && e.key !== "ArrowLeft")) return;
      const j = (i + (e.key === "ArrowRight" ? 1 : knoepfe.length - 1)) % knoepfe.length;
      knoepfe[j].focus();
      knoepfe[j].click();
      e.preventDefault();
    });
  }

  // The element of row i; a scrolled window that does not hold it is moved to
  // it first, so that a key held down never runs past the rows drawn.
  function zeileZeigen(i) {
    if (i < 0 || i >= zeilen.length) return null;
    const finden = () => $("tabelle").tBodies[0].querySelector('tr[data-zeile="' + i + '"]');
    if (!finden() && zeilen.length > FENSTER_AB && zeilenhoehe) {
      const liste = $("liste");
      liste.scrollTop = Math.max(0, (i + 1) * zeilenhoehe + $("tabelle").tHead.getBoundingClientRect().height -
                                    liste.clientHeight);
      fensterZeichnen();
    }
    return finden();
  }

  function verdrahten() {
    reiterAnlegen();
    $("liste").addEventListener("scroll", () => {
      if (zeilen.length > FENSTER_AB) requestAnimationFrame(fensterZeichnen);
    }, { passive: true });
    // The list's height is known only after its first rows are in: a window
    // drawn before, or before the page was turned or resized, is drawn again.
    new ResizeObserver(() => {
      if (zeilen.length > FENSTER_AB) fensterZeichnen();
    }).observe($("liste"));
    $("tabelle").tBodies[0].addEventListener("click", (e) => {
      const td = e.target.closest("td");
      const tr = e.target.closest("tr");
      if (td && tr && tr.dataset.zeile) verlaufZeigen(Number(tr.dataset.zeile), td.cellIndex);
    });
    $("liste").addEventListener("keydown", (e) => {
      const tr = document.activeElement && document.activeElement.closest && document.activeElement.closest("tr");
      if (e.key === "Enter" && tr && tr.dataset.zeile) {
        verlaufZeigen(Number(tr.dataset.zeile), nameSpalte);
      } else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
        const naechste = tr && tr.dataset.zeile
          ? zeileZeigen(Number(tr.dataset.zeile) + (e.key === "ArrowDown" ? 1 : -1))
          : $("tabelle").tBodies[0].querySelector("tr[data-zeile]");
        if (naechste) {
          naechste.focus();
          e.preventDefault();
        }
      }
    });
    $("verlauf-schliessen").addEventListener("click", () => $("verlauf").close());
    $("drucken").addEventListener("click", drucken);
    $("datei-wahl").addEventListener("change", (e) => {
      if (e.target.files.length) dateiWaehlen(e.target.files[0]);
    });
    document.addEventListener("dragover", (e) => e.preventDefault());
    document.addEventListener("drop", (e) => {
      e.preventDefault();
      if (e.dataTransfer.files.length) dateiWaehlen(e.dataTransfer.files[0]);
    });
    window.addEventListener("popstate", () => {
      if (geoeffnet) zeigen(adresseLesen());
    });
  }

  // The page as a single file carries the module and opens only files the
  // user hands it; on a site it fetches the results file beside it.
  async function starten() {
    verdrahten();
    const einstellungen = {};
    if (window.RWK_WASM) {
      const roh = atob(window.RWK_WASM);
      const bytes = new Uint8Array(roh.length);
      for (let i = 0; i < roh.length; ++i) bytes[i] = roh.charCodeAt(i);
      einstellungen.wasmBinary = bytes;
    }
    modul = await RwkModul(einstellungen);
    const stand = adresseLesen();
    if (window.RWK_WASM) {
      $("datei").hidden = false;
      if (stand.datei) melden("Bitte die Datei " + stand.datei + " öffnen oder hierher ziehen.");
      return;
    }
    const vorgabe = document.querySelector('meta[name="rwk-datei"]').content;
    const name = stand.datei || vorgabe;
    if (!name) {
      $("datei").hidden = false;
      return;
    }
    if (!(await laden(name))) return;
    if (!stand.datei) {
      stand.datei = name;
      adresseSchreiben(stand, false);
    }
    zeigen(stand);
  }

  starten().then(() => document.documentElement.dataset.bereit = "1",
                 (e) => { melden("Die Ansicht konnte nicht starten: " + e); });
})();
