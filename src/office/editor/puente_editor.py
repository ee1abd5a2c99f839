#!/usr/bin/python3
# Bridge between the Tervoxa programs and the office editor they start.
#
# Started by SesionEditor (no shell) as:  python3 puente_editor.py <pipe name> <seconds>
# It connects to the editor listening on that UNO pipe, says it is ready and
# then answers one JSON object per line read on stdin with one JSON object per
# line on stdout:
#   request  {"op": "...", ...arguments}
#   answer   {"ok": true, "r": <result>}  or
#            {"ok": false, "tipo": "desaparecido"|"no_encontrado"|"fallo", "error": "..."}
# Paths and values arrive as data and are only ever handed to the editor's API.
#
# Besides documents and settings, two reads of what the candidate sees:
#   {"op": "etiqueta", "modulo": "com.sun.star.sheet.SpreadsheetDocument", "comando": ".uno:EditMenu"}
#       -> the command's label in the interface language, as the menus show it ("~Editar")
#   {"op": "configuracion", "nodo": "/org.openoffice.Setup/L10N", "clave": "ooLocale"}
#       -> that configuration value (text, number or logical)
import json
import os
import re
import sys
import time
import zipfile
from xml.etree import ElementTree

import uno
import unohelper
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
from com.sun.star.container import NoSuchElementException
from com.sun.star.frame import XStatusListener
from com.sun.star.lang import DisposedException
from com.sun.star.uno import RuntimeException


class NoEncontrado(Exception):
    pass


class NoDisponible(Exception):
    pass


def propiedad(nombre, valor):
    p = PropertyValue()
    p.Name = nombre
    p.Value = valor
    return p


# Filters that write each kind of document as Office Open XML: the ones the
# editor itself uses when a person saves as .xlsx, .docx or .pptx.
FILTROS_OOXML = (
    ("com.sun.star.sheet.SpreadsheetDocument", "Calc MS Excel 2007 XML"),
    ("com.sun.star.text.TextDocument", "MS Word 2007 XML"),
    ("com.sun.star.presentation.PresentationDocument", "Impress MS PowerPoint 2007 XML"),
)


def es_verdadero(valor):
    """A logical value as the programs send one (True, "1", "-1", "true")."""
    if isinstance(valor, bool):
        return valor
    return str(valor).strip().lower() in ("1", "-1", "true", "verdadero")


def nombra_plantilla(modelo):
    """A document made from an Office Open XML template keeps no record of it
    in its document properties; its load arguments still say which file it
    came from. Its copy is to name that template as the editor names its
    own, in the document properties (the extended property Template of the
    .docx); the document's modified flag stays as it was."""
    try:
        argumentos = {a.Name: a.Value for a in modelo.getArgs()}
        url = argumentos.get("URL") or ""
        if not argumentos.get("AsTemplate") or not url.startswith("file:") or modelo.getURL():
            return
        propiedades = modelo.getDocumentProperties()
        if propiedades.TemplateName or propiedades.TemplateURL:
            return
        modificado = modelo.isModified()
        propiedades.TemplateName = os.path.basename(uno.fileUrlToSystemPath(url))
        propiedades.TemplateURL = url
        modelo.setModified(modificado)
    except Exception:
        pass


# For "calienta": how a blank document of each kind is made, and its filter.
BLANCOS = {
    ".xlsx": ("private:factory/scalc", "Calc MS Excel 2007 XML"),
    ".docx": ("private:factory/swriter", "MS Word 2007 XML"),
    ".pptx": ("private:factory/simpress", "Impress MS PowerPoint 2007 XML"),
}


def es_desaparicion(e):
    if isinstance(e, DisposedException):
        return True
    texto = str(getattr(e, "Message", "") or e).lower()
    return isinstance(e, RuntimeException) and ("disposed" in texto or "bridge" in texto)


class OyenteDeEstado(unohelper.Base, XStatusListener):
    def __init__(self):
        self.estado = None

    def statusChanged(self, evento):
        self.estado = evento.State

    def disposing(self, evento):
        pass


class Puente:
    def __init__(self, tuberia):
        self.tuberia = tuberia
        self.ctx = None
        self.escritorio = None

    def conecta(self, limite):
        local = uno.getComponentContext()
        resolutor = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.tuberia
        fin = time.monotonic() + limite
        while True:
            try:
                self.ctx = resolutor.resolve(url)
                break
            except NoConnectException:
                if time.monotonic() >= fin:
                    raise
                time.sleep(0.1)
        smgr = self.ctx.ServiceManager
        self.escritorio = smgr.createInstanceWithContext("com.sun.star.frame.Desktop", self.ctx)
        # A fresh profile would greet the first window with the "what's new"
        # bar: the version last set up is the one running.
        try:
            producto = self.acceso("/org.openoffice.Setup/Product", True)
            producto.replaceByName("ooSetupLastVersion", producto.getByName("ooSetupVersion"))
            producto.commitChanges()
        except Exception:
            pass

    # ---------------------------------------------------------------- settings
    def acceso(self, ruta, escritura=False):
        proveedor = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", self.ctx)
        servicio = ("com.sun.star.configuration.ConfigurationUpdateAccess" if escritura
                    else "com.sun.star.configuration.ConfigurationAccess")
        return proveedor.createInstanceWithArguments(servicio, (propiedad("nodepath", ruta),))

    # Application settings the graders read, and where the editor keeps them.
    AJUSTES = {
        "SheetsInNewWorkbook": ("/org.openoffice.Office.Calc/Defaults/Sheet", "SheetCount", int),
        "AutoRecover.Time": ("/org.openoffice.Office.Recovery/AutoSave", "TimeIntervall", int),
        "AutoRecover.Enabled": ("/org.openoffice.Office.Recovery/AutoSave", "Enabled", bool),
    }

    # What the spreadsheet view shows, kept by the view and not by any file:
    # the formula bar (View > Formula Bar) and the comments (View > Comments
    # shows every comment of the sheet; the indicator is a view option).
    VISTA = ("DisplayFormulaBar", "DisplayCommentIndicator")

    def vista_de_hoja(self):
        """The controller of the spreadsheet the candidate sees: the current
        document when it is one, else the newest spreadsheet with a view."""
        def de_hoja(m):
            return (m is not None and hasattr(m, "supportsService")
                    and m.supportsService("com.sun.star.sheet.SpreadsheetDocument")
                    and m.getCurrentController() is not None)
        actual = self.escritorio.getCurrentComponent()
        if de_hoja(actual):
            return actual.getCurrentController()
        for m in reversed(self.modelos()):
            if de_hoja(m):
                return m.getCurrentController()
        raise NoDisponible("no hay una hoja de cálculo a la vista")

    def estado_de_orden(self, marco, comando):
        """The state a command shows in the view's menus (a ticked item: True)."""
        transformador = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.util.URLTransformer", self.ctx)
        url = uno.createUnoStruct("com.sun.star.util.URL")
        url.Complete = comando
        _, url = transformador.parseStrict(url)
        despacho = marco.queryDispatch(url, "", 0)
        if despacho is None:
            raise NoDisponible(comando)
        oyente = OyenteDeEstado()
        despacho.addStatusListener(oyente, url)  # answers with the current state at once
        despacho.removeStatusListener(oyente, url)
        return oyente.estado

    def orden(self, marco, comando):
        ayudante = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.DispatchHelper", self.ctx)
        ayudante.executeDispatch(marco, comando, "", 0, ())

    def lee_vista(self, nombre):
        vista = self.vista_de_hoja()
        marco = vista.getFrame()
        if nombre == "DisplayFormulaBar":
            return bool(self.estado_de_orden(marco, ".uno:InputLineVisible"))
        # Every comment shown (1), only their marks (-1), or nothing (0).
        if self.estado_de_orden(marco, ".uno:ShowAnnotations"):
            return 1
        return -1 if vista.ShowNotes else 0

    def pon_vista(self, nombre, valor):
        vista = self.vista_de_hoja()
        if nombre != "DisplayFormulaBar":
            raise NoDisponible(nombre)
        quiere = es_verdadero(valor)
        if bool(self.estado_de_orden(vista.getFrame(), ".uno:InputLineVisible")) != quiere:
            self.orden(vista.getFrame(), ".uno:InputLineVisible")

    def lee_ajuste(self, nombre):
        if nombre in self.VISTA:
            return self.lee_vista(nombre)
        if nombre in AJUSTES_DE_PRESENTACION:
            return AJUSTES_DE_PRESENTACION[nombre](VistaDePresentacion(self).lee())
        if nombre == "UserName":
            datos = self.acceso("/org.openoffice.UserProfile/Data")
            partes = [datos.getByName("givenname"), datos.getByName("sn")]
            return " ".join(p for p in partes if p)
        if nombre == "AutoRecover.Path":
            rutas = self.ctx.ServiceManager.createInstanceWithContext(
                "com.sun.star.util.PathSettings", self.ctx)
            return uno.fileUrlToSystemPath(rutas.Backup)
        if nombre in self.AJUSTES:
            nodo, clave, tipo = self.AJUSTES[nombre]
            return tipo(self.acceso(nodo).getByName(clave))
        raise NoDisponible(nombre)

    def lee_ajustes(self, nombres):
        """Several settings at once: {"v": value} each, {} for one the
        editor does not have."""
        valores = []
        for nombre in nombres:
            try:
                valores.append({"v": self.lee_ajuste(nombre)})
            except NoDisponible:
                valores.append({})
        return valores

    def pon_ajuste(self, nombre, valor):
        if nombre in self.VISTA:
            self.pon_vista(nombre, valor)
            return None
        if nombre == "UserName":
            datos = self.acceso("/org.openoffice.UserProfile/Data", True)
            datos.replaceByName("givenname", str(valor))
            datos.replaceByName("sn", "")
            datos.commitChanges()
            return None
        if nombre == "AutoRecover.Path":
            rutas = self.ctx.ServiceManager.createInstanceWithContext(
                "com.sun.star.util.PathSettings", self.ctx)
            rutas.Backup = uno.systemPathToFileUrl(str(valor))
            return None
        if nombre in self.AJUSTES:
            nodo, clave, tipo = self.AJUSTES[nombre]
            acceso = self.acceso(nodo, True)
            if tipo is bool:
                acceso.replaceByName(clave, es_verdadero(valor))
            else:
                # A plain int would travel as the smallest UNO integer type.
                uno.invoke(acceso, "replaceByName", (clave, uno.Any("long", int(valor))))
            acceso.commitChanges()
            return None
        raise NoDisponible(nombre)

    # ---------------------------------------------------------------- what the candidate sees
    def etiqueta(self, modulo, comando):
        descripciones = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.UICommandDescription", self.ctx)
        try:
            propiedades = descripciones.getByName(modulo).getByName(comando)
        except NoSuchElementException:
            raise NoEncontrado("el editor no tiene la orden %s en %s" % (comando, modulo))
        for p in propiedades:
            if p.Name == "Label":
                return p.Value
        return ""

    def configuracion(self, nodo, clave):
        try:
            return self.acceso(nodo).getByName(clave)
        except NoSuchElementException:
            raise NoEncontrado("el editor no tiene el valor %s en %s" % (clave, nodo))

    # ---------------------------------------------------------------- documents
    def modelos(self):
        """Open documents in the order their windows were made, with the active one."""
        vistos = []
        marcos = self.escritorio.getFrames()
        for i in range(marcos.getCount()):
            controlador = marcos.getByIndex(i).getController()
            modelo = controlador.getModel() if controlador is not None else None
            if modelo is not None and not any(m == modelo for m in vistos):
                vistos.append(modelo)
        # Documents loaded without a window of their own.
        enumeracion = self.escritorio.getComponents().createEnumeration()
        while enumeracion.hasMoreElements():
            c = enumeracion.nextElement()
            if hasattr(c, "getURL") and not any(m == c for m in vistos):
                vistos.append(c)
        return vistos

    def descripcion(self, modelo, actual):
        url = modelo.getURL()
        try:
            titulo = modelo.getTitle()
        except Exception:
            titulo = ""
        # The editor's id of the document for as long as it is open; it
        # stays when the document is stored under another name.
        try:
            uid = str(modelo.RuntimeUID)
        except Exception:
            uid = ""
        return {
            "uid": uid,
            "titulo": titulo,
            "url": url,
            "ruta": uno.fileUrlToSystemPath(url) if url.startswith("file:") else "",
            "modificado": bool(modelo.isModified()),
            "activo": actual is not None and actual == modelo,
        }

    def documentos(self):
        actual = self.escritorio.getCurrentComponent()
        return [self.descripcion(m, actual) for m in self.modelos()]

    def busca(self, ref):
        url = ref.get("url") or ""
        titulo = ref.get("titulo") or ""
        for m in self.modelos():
            if url and m.getURL() == url:
                return m
        if not url:
            for m in self.modelos():
                if not m.getURL() and m.getTitle() == titulo:
                    return m
        raise NoEncontrado("el documento no está abierto en el editor: " + (url or titulo))

    def abre(self, ruta):
        url = uno.systemPathToFileUrl(ruta)
        modelo = self.escritorio.loadComponentFromURL(url, "_default", 0, (propiedad("Hidden", False),))
        if modelo is None:
            raise Exception("el editor no pudo abrir " + ruta)
        return self.descripcion(modelo, self.escritorio.getCurrentComponent())

    def copia(self, ref, destino):
        modelo = self.busca(ref)
        filtro = None
        for servicio, f in FILTROS_OOXML:
            if modelo.supportsService(servicio):
                filtro = f
                break
        if filtro is None:
            raise Exception("el documento no es una hoja de cálculo, un texto ni una presentación")
        nombra_plantilla(modelo)
        argumentos = [propiedad("FilterName", filtro), propiedad("Overwrite", True)]
        if modelo.supportsService("com.sun.star.text.TextDocument"):
            # A text stored with a password to open would be copied encrypted:
            # the copy is stored plain so that its content can be read (the
            # password is its own file's, which the document keeps).
            argumentos.append(propiedad("EncryptionData", uno.Any("[]com.sun.star.beans.NamedValue", ())))
        uno.invoke(modelo, "storeToURL", (uno.systemPathToFileUrl(destino),
                                          uno.Any("[]com.sun.star.beans.PropertyValue", tuple(argumentos))))
        return None

    def calienta(self, destino):
        """A blank document of the kind `destino` names, stored there, read
        back and stored again, hidden, then closed and the file removed: the
        editor loads its code for that kind before a candidate waits on it."""
        extension = os.path.splitext(destino)[1].lower()
        if extension not in BLANCOS:
            raise Exception("tipo de documento desconocido: " + extension)
        fabrica, filtro = BLANCOS[extension]
        url = uno.systemPathToFileUrl(destino)
        oculto = (propiedad("Hidden", True),)
        guardado = (propiedad("FilterName", filtro), propiedad("Overwrite", True))
        try:
            for origen in (fabrica, url):
                modelo = self.escritorio.loadComponentFromURL(origen, "_blank", 0, oculto)
                if modelo is None:
                    raise Exception("el editor no pudo abrir " + origen)
                try:
                    modelo.storeToURL(url, guardado)
                finally:
                    modelo.close(True)
        finally:
            try:
                os.remove(destino)
            except OSError:
                pass
        return None

    def guarda(self, ref):
        modelo = self.busca(ref)
        if not modelo.getURL():
            raise Exception("el documento nunca se ha guardado: no tiene archivo")
        # store() writes with the filter the document was loaded with.
        modelo.store()
        return None

    def cierra(self, ref, guardar):
        modelo = self.busca(ref)
        if guardar:
            if not modelo.getURL():
                raise Exception("el documento nunca se ha guardado: no tiene archivo")
            modelo.store()
        else:
            modelo.setModified(False)
        modelo.close(True)
        return None

    def pon_valor(self, ref, hoja, celda, valor):
        modelo = self.busca(ref)
        hojas = modelo.getSheets()
        if isinstance(hoja, int) and not isinstance(hoja, bool):
            if hoja < 1 or hoja > hojas.getCount():
                raise NoEncontrado("no hay hoja %d" % hoja)
            h = hojas.getByIndex(hoja - 1)
        else:
            if not hojas.hasByName(hoja):
                raise NoEncontrado("no hay hoja " + str(hoja))
            h = hojas.getByName(hoja)
        c = h.getCellRangeByName(celda)
        if isinstance(valor, bool):
            c.setFormula("=TRUE()" if valor else "=FALSE()")
        elif isinstance(valor, (int, float)):
            c.setValue(valor)
        elif isinstance(valor, str) and valor.startswith("="):
            c.setFormula(valor)
        elif valor is None:
            c.setString("")
        else:
            c.setString(str(valor))
        return None

    # ---------------------------------------------------------------- the word processor
    # Options of the word processor's candidate that the user profile keeps.
    def lee_ajuste_texto(self, nombre):
        if nombre == "UserInitials":
            return self.acceso("/org.openoffice.UserProfile/Data").getByName("initials")
        if nombre == "AutoCorrect":
            return self.autocorreccion()
        if nombre == "DefaultFilePath":
            return uno.fileUrlToSystemPath(self.rutas().Work)
        raise NoDisponible(nombre)

    def rutas(self):
        return self.ctx.ServiceManager.createInstanceWithContext("com.sun.star.util.PathSettings", self.ctx)

    BLOQUES = "{http://openoffice.org/2001/block-list}"

    def autocorreccion(self):
        """The replacement table of the user's AutoCorrect lists (the editor
        writes a language's list into the profile as soon as its dialog
        closes), every language in name order: one "name<TAB>replacement"
        line per entry."""
        rutas = self.ctx.ServiceManager.createInstanceWithContext("com.sun.star.util.PathSettings", self.ctx)
        carpeta = uno.fileUrlToSystemPath(rutas.AutoCorrect_writable)
        lineas = []
        archivos = sorted(os.listdir(carpeta)) if os.path.isdir(carpeta) else []
        for archivo in archivos:
            if not (archivo.startswith("acor_") and archivo.endswith(".dat")):
                continue
            try:
                with zipfile.ZipFile(os.path.join(carpeta, archivo)) as z:
                    lista = ElementTree.fromstring(z.read("DocumentList.xml"))
            except (OSError, KeyError, zipfile.BadZipFile, ElementTree.ParseError):
                continue
            for b in lista.iter(self.BLOQUES + "block"):
                abreviatura = b.get(self.BLOQUES + "abbreviated-name", "")
                if abreviatura:
                    lineas.append(abreviatura + "\t" + b.get(self.BLOQUES + "name", ""))
        return "\n".join(lineas)

    def pon_ajuste_texto(self, nombre, valor):
        if nombre == "UserInitials":
            datos = self.acceso("/org.openoffice.UserProfile/Data", True)
            datos.replaceByName("initials", str(valor))
            datos.commitChanges()
            return None
        if nombre == "DefaultFilePath":
            # The work folder (Tools > Options > Paths, "My Documents"): where
            # the open and save dialogs start.
            self.rutas().Work = uno.systemPathToFileUrl(str(valor))
            return None
        if nombre in self.OPCIONES_DE_TEXTO:
            nodo, clave, convierte = self.OPCIONES_DE_TEXTO[nombre]
            acceso = self.acceso(nodo, True)
            # Through invoke: a number travels as the type the option has.
            uno.invoke(acceso, "replaceByName", (clave, convierte(valor)))
            acceso.commitChanges()
            return None
        raise NoDisponible(nombre)

    # Options of the word processor the editor keeps in its configuration:
    # the filter a new text is saved with (Tools > Options > Load/Save >
    # General, "Always save as"), and whether the recent documents are listed
    # (none kept: the list stays empty).
    OPCIONES_DE_TEXTO = {
        "DefaultSaveFormat": ("/org.openoffice.Setup/Office/Factories/com.sun.star.text.TextDocument",
                              "ooSetupFactoryDefaultFilter", str),
        "DisplayRecentFiles": ("/org.openoffice.Office.Common/History", "PickListSize",
                               lambda v: uno.Any("long", 25 if es_verdadero(v) else 0)),
    }

    def termina(self):
        try:
            return bool(self.escritorio.terminate())
        except Exception as e:
            if es_desaparicion(e):
                return True
            raise

    def atiende(self, pedido):
        op = pedido.get("op")
        if op == "documentos":
            return self.documentos()
        if op == "abre":
            return self.abre(pedido["ruta"])
        if op == "copia":
            return self.copia(pedido["doc"], pedido["destino"])
        if op == "guarda":
            return self.guarda(pedido["doc"])
        if op == "calienta":
            return self.calienta(pedido["destino"])
        if op == "cierra":
            return self.cierra(pedido["doc"], bool(pedido.get("guardar")))
        if op == "valor":
            return self.pon_valor(pedido["doc"], pedido["hoja"], pedido["celda"], pedido.get("valor"))
        if op == "lee_ajuste":
            return self.lee_ajuste(pedido["nombre"])
        if op == "lee_ajustes":
            return self.lee_ajustes(pedido["nombres"])
        if op == "pon_ajuste":
            return self.pon_ajuste(pedido["nombre"], pedido.get("valor"))
        if op == "etiqueta":
            return self.etiqueta(pedido["modulo"], pedido["comando"])
        if op == "configuracion":
            return self.configuracion(pedido["nodo"], pedido["clave"])
        if op == "termina":
            return self.termina()
        if op == "eco":
            return pedido.get("valor")
        if op in OPERACIONES_DE_TEXTO:
            return OPERACIONES_DE_TEXTO[op](self, pedido)
        if op in OPERACIONES_DE_PRESENTACION:
            return OPERACIONES_DE_PRESENTACION[op](self, pedido)
        raise Exception("operación desconocida: %r" % (op,))


# ================================================================ layout of text documents
# Pages and lines of a text document as the editor lays it out. One request
# measures the whole document:
#   {"op": "mide_texto", "ruta": "/tmp/.../copia.docx"}  the file, opened hidden and closed after
#   {"op": "mide_texto", "doc": {...}}                    a document already open, as it stands
#   -> {"paginas": n, "parrafos": [{"texto": "...", "lineas": [[desde, pagina], ...]}, ...]}
#   {"op": "cursor_texto", "doc": {...}}  where the view cursor stands in a document open in a window
#   -> {"parrafos": ["...", ...], "inicio": [paragraph, characters before] or null, "fin": ...}
# Paragraphs come in order, table cells row by row; each line is the number
# of characters of its paragraph before it, and its page. The walk runs inside
# the editor (a Basic module put in the application's library for the request
# and taken out after): through the pipe, each of its thousands of calls would
# cost a round trip.

BIBLIOTECA_MAQUETA = "TervoxaMaqueta"
MODULO_MAQUETA = """Option Explicit

Private aTextos() As String
Private aLineas() As String
Private nPar As Long
Private oVC As Object

Function Mide(oDoc As Object) As Variant
	Dim oCtrl As Object
	oCtrl = oDoc.getCurrentController()
	oVC = oCtrl.getViewCursor()
	nPar = 0
	ReDim aTextos(63)
	ReDim aLineas(63)
	Recorre(oDoc.getText(), False)
	If nPar > 0 Then
		ReDim Preserve aTextos(nPar - 1)
		ReDim Preserve aLineas(nPar - 1)
	Else
		aTextos = Array()
		aLineas = Array()
	End If
	Mide = Array(oCtrl.PageCount, aTextos, aLineas)
End Function

' Every paragraph of the text in order, table cells row by row: measured,
' or with bCursor looked at for the view cursor (Cursor).
Sub Recorre(oTexto As Object, bCursor As Boolean)
	Dim oEnum As Object, oEl As Object, aNombres As Variant, i As Long
	oEnum = oTexto.createEnumeration()
	Do While oEnum.hasMoreElements()
		oEl = oEnum.nextElement()
		If oEl.supportsService("com.sun.star.text.Paragraph") Then
			If bCursor Then
				CursorEnParrafo(oEl)
			Else
				MideParrafo(oEl)
			End If
		ElseIf oEl.supportsService("com.sun.star.text.TextTable") Then
			aNombres = oEl.getCellNames()
			For i = 0 To UBound(aNombres)
				Recorre(oEl.getCellByName(aNombres(i)), bCursor)
			Next i
		End If
	Loop
End Sub

' Characters of the paragraph before the view cursor; -1 when the cursor left it.
Function Antes(oCur As Object, oInicio As Object, nLargo As Long) As Long
	On Error GoTo Fuera
	oCur.gotoRange(oInicio, False)
	oCur.gotoRange(oVC.getStart(), True)
	Dim n As Long
	n = Len(oCur.getString())
	If n > nLargo Then n = -1
	Antes = n
	Exit Function
Fuera:
	Antes = -1
End Function

Sub MideParrafo(oPar As Object)
	Dim oInicio As Object, oCur As Object, sLin As String, n As Long, nLargo As Long, nAntes As Long
	If nPar > UBound(aTextos) Then
		ReDim Preserve aTextos(2 * nPar)
		ReDim Preserve aLineas(2 * nPar)
	End If
	aTextos(nPar) = oPar.getString()
	nLargo = Len(aTextos(nPar))
	oInicio = oPar.getStart()
	oVC.gotoRange(oInicio, False)
	oCur = oPar.getText().createTextCursorByRange(oInicio)
	sLin = "0," & oVC.getPage()
	nAntes = 0
	' Down from the last line the cursor may stay where it is: that ends the paragraph too.
	Do While oVC.goDown(1, False)
		oVC.gotoStartOfLine(False)
		n = Antes(oCur, oInicio, nLargo)
		If n <= nAntes Then Exit Do
		sLin = sLin & ";" & n & "," & oVC.getPage()
		nAntes = n
	Loop
	aLineas(nPar) = sLin
	nPar = nPar + 1
End Sub

' Where the view cursor stands: the paragraphs' texts (in the walk of Mide)
' and, for its start and its end, the paragraph and the characters of it
' before them (-1: not in a paragraph of the walk, e.g. in a header).
Private oPosIni As Object, oPosFin As Object
Private nIni As Long, nIniAntes As Long, nFin As Long, nFinAntes As Long

Function Cursor(oDoc As Object) As Variant
	oVC = oDoc.getCurrentController().getViewCursor()
	oPosIni = oVC.getStart()
	oPosFin = oVC.getEnd()
	nPar = 0
	nIni = -1
	nFin = -1
	nIniAntes = 0
	nFinAntes = 0
	ReDim aTextos(63)
	Recorre(oDoc.getText(), True)
	If nPar > 0 Then
		ReDim Preserve aTextos(nPar - 1)
	Else
		aTextos = Array()
	End If
	Cursor = Array(aTextos, nIni, nIniAntes, nFin, nFinAntes)
End Function

Sub CursorEnParrafo(oPar As Object)
	Dim n As Long
	If nPar > UBound(aTextos) Then
		ReDim Preserve aTextos(2 * nPar)
	End If
	aTextos(nPar) = oPar.getString()
	If nIni < 0 Then
		n = EnParrafo(oPar, oPosIni)
		If n >= 0 Then
			nIni = nPar
			nIniAntes = n
		End If
	End If
	If nFin < 0 Then
		n = EnParrafo(oPar, oPosFin)
		If n >= 0 Then
			nFin = nPar
			nFinAntes = n
		End If
	End If
	nPar = nPar + 1
End Sub

' Characters of the paragraph before the position; -1 when it lies elsewhere
' (another text refuses the comparison).
Function EnParrafo(oPar As Object, oPos As Object) As Long
	On Error GoTo Fuera
	Dim oTexto As Object, oCur As Object
	oTexto = oPar.getText()
	EnParrafo = -1
	If oTexto.compareRegionStarts(oPar.getStart(), oPos) < 0 Then Exit Function
	If oTexto.compareRegionEnds(oPos, oPar.getEnd()) < 0 Then Exit Function
	oCur = oTexto.createTextCursorByRange(oPar.getStart())
	oCur.gotoRange(oPos, True)
	EnParrafo = Len(oCur.getString())
	Exit Function
Fuera:
	EnParrafo = -1
End Function
"""


def a_puntos_de_codigo(texto, unidades):
    """The editor counts UTF-16 units; the programs count characters."""
    return len(texto.encode("utf-16-le")[:2 * unidades].decode("utf-16-le", "ignore"))


class MedidorDeTexto:
    def __init__(self, puente):
        self.puente = puente

    def macro(self, funcion):
        smgr = self.puente.ctx.ServiceManager
        bibliotecas = smgr.createInstanceWithContext(
            "com.sun.star.script.ApplicationScriptLibraryContainer", self.puente.ctx)
        if not bibliotecas.hasByName(BIBLIOTECA_MAQUETA):
            bibliotecas.createLibrary(BIBLIOTECA_MAQUETA)
        biblioteca = bibliotecas.getByName(BIBLIOTECA_MAQUETA)
        if biblioteca.hasByName("Medir"):
            biblioteca.replaceByName("Medir", MODULO_MAQUETA)
        else:
            biblioteca.insertByName("Medir", MODULO_MAQUETA)
        fabrica = smgr.createInstanceWithContext(
            "com.sun.star.script.provider.MasterScriptProviderFactory", self.puente.ctx)
        proveedor = fabrica.createScriptProvider("")
        guion = proveedor.getScript(
            "vnd.sun.star.script:%s.Medir.%s?language=Basic&location=application" % (BIBLIOTECA_MAQUETA, funcion))
        return bibliotecas, guion

    def guion(self, funcion, modelo):
        """Runs `funcion` of the module on the model, the library taken out after."""
        bibliotecas, guion = self.macro(funcion)
        try:
            return guion.invoke((modelo,), (), ())[0]
        finally:
            try:
                bibliotecas.removeLibrary(BIBLIOTECA_MAQUETA)
            except Exception:
                pass

    def cursor(self, pedido):
        """{"parrafos": [...], "inicio": [paragraph, characters before] or None, "fin": ...}"""
        modelo = self.puente.busca(pedido["doc"])
        if not modelo.supportsService("com.sun.star.text.TextDocument"):
            raise Exception("el documento no es un texto")
        textos, ini, ini_antes, fin, fin_antes = self.guion("Cursor", modelo)
        textos = list(textos)

        def punto(parrafo, antes):
            if parrafo < 0:
                return None
            return [int(parrafo), a_puntos_de_codigo(textos[parrafo], int(antes))]
        return {"parrafos": textos, "inicio": punto(ini, ini_antes), "fin": punto(fin, fin_antes)}

    def mide_modelo(self, modelo):
        if not modelo.supportsService("com.sun.star.text.TextDocument"):
            raise Exception("el documento no es un texto")
        r = self.guion("Mide", modelo)
        paginas, textos, lineas = r[0], r[1], r[2]
        parrafos = []
        for texto, medidas in zip(textos, lineas):
            pares = []
            for par in medidas.split(";") if medidas else []:
                desde, pagina = par.split(",")
                pares.append([a_puntos_de_codigo(texto, int(desde)), int(pagina)])
            parrafos.append({"texto": texto, "lineas": pares})
        return {"paginas": int(paginas), "parrafos": parrafos}

    def mide(self, pedido):
        if pedido.get("doc"):
            return self.mide_modelo(self.puente.busca(pedido["doc"]))
        url = uno.systemPathToFileUrl(pedido["ruta"])
        modelo = self.puente.escritorio.loadComponentFromURL(
            url, "_blank", 0, (propiedad("Hidden", True), propiedad("AsTemplate", False)))
        if modelo is None:
            raise Exception("el editor no pudo abrir " + pedido["ruta"])
        try:
            return self.mide_modelo(modelo)
        finally:
            modelo.close(True)


OPERACIONES_DE_TEXTO = {
    "mide_texto": lambda puente, pedido: MedidorDeTexto(puente).mide(pedido),
    "cursor_texto": lambda puente, pedido: MedidorDeTexto(puente).cursor(pedido),
    "lee_ajuste_texto": lambda puente, pedido: puente.lee_ajuste_texto(pedido["nombre"]),
    "pon_ajuste_texto": lambda puente, pedido: puente.pon_ajuste_texto(pedido["nombre"], pedido.get("valor")),
}
# ================================================================ end of the layout of text documents

# ================================================================ presentations
# The window of the presentation the candidate sees, read as the presentation
# programs number it. The view is what the drawing framework shows in the
# window's centre pane ("ImpressView" is the normal view, or the master view
# while master pages are edited); the slide pane (View > Slide Pane) is the
# normal view's second pane. The comments are the state of View > Comments,
# which the slide sorter and the outline do not offer: no value there.
#   {"op": "vista_presentacion"}  -> {"ViewType": n, "ActivePaneViewType": n, "DisplayComments": true}
#   {"op": "orden_presentacion", "comando": ".uno:DiaMode"}  a menu command in that window
#   {"op": "carpeta_plantillas", "ruta": "/..."}  the user's templates folder (put, then read)
#   {"op": "carpetas_de_plantillas"}         every folder the template dialogs list from
VISTA_NORMAL, VISTA_MAESTRA, VISTA_NOTAS, VISTA_ESQUEMA, VISTA_CLASIFICADOR = 9, 2, 3, 6, 7
PANEL_DIAPOSITIVAS, PANEL_DIAPOSITIVA = 11, 1
VISTAS_DEL_CENTRO = {"SlideSorter": VISTA_CLASIFICADOR, "NotesView": VISTA_NOTAS, "OutlineView": VISTA_ESQUEMA}


class VistaDePresentacion:
    def __init__(self, puente):
        self.puente = puente
        self.controlador = self.de_presentacion()

    def de_presentacion(self):
        """The controller of the current document when it is a presentation,
        else of the newest presentation with a view."""
        def de_diapositivas(m):
            return (m is not None and hasattr(m, "supportsService")
                    and m.supportsService("com.sun.star.presentation.PresentationDocument")
                    and m.getCurrentController() is not None)
        actual = self.puente.escritorio.getCurrentComponent()
        if de_diapositivas(actual):
            return actual.getCurrentController()
        for m in reversed(self.puente.modelos()):
            if de_diapositivas(m):
                return m.getCurrentController()
        raise NoDisponible("no hay una presentación a la vista")

    def cambio_pendiente(self):
        try:
            return bool(self.controlador.getConfigurationController().hasPendingRequests())
        except Exception:
            return False

    def vista_central(self):
        try:
            configuracion = self.controlador.getConfigurationController().getCurrentConfiguration()
        except Exception:
            return None
        for recurso in configuracion.getResources(
                None, "", uno.Enum("com.sun.star.drawing.framework.AnchorBindingMode", "INDIRECT")):
            ancla = recurso.getAnchor()
            if (recurso.getResourceURL().startswith("private:resource/view/") and ancla is not None
                    and ancla.getResourceURL() == "private:resource/pane/CenterPane"):
                return recurso.getResourceURL()[len("private:resource/view/"):]
        return None

    def lee(self):
        marco = self.controlador.getFrame()
        r = {}
        # A view just switched by a command may still be on its way: its
        # centre pane is read once the switch is done (2 s at most).
        centro = self.vista_central()
        for _ in range(40):
            if centro is not None and not self.cambio_pendiente():
                break
            time.sleep(0.05)
            centro = self.vista_central()
        if centro in VISTAS_DEL_CENTRO:
            r["ViewType"] = r["ActivePaneViewType"] = VISTAS_DEL_CENTRO[centro]
        elif centro == "ImpressView":
            try:
                maestra = bool(self.controlador.IsMasterPageMode)
            except Exception:
                maestra = False
            if maestra:
                r["ViewType"] = r["ActivePaneViewType"] = VISTA_MAESTRA
            else:
                r["ViewType"] = VISTA_NORMAL
                # The pane's state as the menu ticks it: a hidden window
                # makes no panes, but keeps the setting.
                panel = self.puente.estado_de_orden(marco, ".uno:LeftPaneImpress")
                r["ActivePaneViewType"] = PANEL_DIAPOSITIVAS if panel else PANEL_DIAPOSITIVA
        try:
            comentarios = self.puente.estado_de_orden(marco, ".uno:ShowAnnotations")
        except NoDisponible:
            comentarios = None
        if isinstance(comentarios, bool):
            r["DisplayComments"] = comentarios
        return r

    def orden(self, comando):
        if not re.fullmatch(r"\.uno:[A-Za-z]+", comando or ""):
            raise Exception("orden no válida: %r" % (comando,))
        self.puente.orden(self.controlador.getFrame(), comando)
        return None


def valor_de_vista(clave):
    def lee(vista):
        if clave not in vista:
            raise NoDisponible(clave)
        return vista[clave]
    return lee


AJUSTES_DE_PRESENTACION = {clave: valor_de_vista(clave)
                           for clave in ("ViewType", "ActivePaneViewType", "DisplayComments")}

def carpeta_plantillas(puente, pedido):
    """The user's templates folder of the editor: where it stores a template
    and the first its template dialogs offer. {"ruta": "/..."} puts one."""
    rutas = puente.ctx.ServiceManager.createInstanceWithContext("com.sun.star.util.PathSettings", puente.ctx)
    if pedido.get("ruta"):
        rutas.setPropertyValue("Template_writable", uno.systemPathToFileUrl(pedido["ruta"]))
    return uno.fileUrlToSystemPath(rutas.getPropertyValue("Template_writable"))


def carpetas_de_plantillas(puente, pedido):
    """Every folder the editor's template dialogs list templates from (its
    shared ones, the user's and the writable one), in its order."""
    rutas = puente.ctx.ServiceManager.createInstanceWithContext("com.sun.star.util.PathSettings", puente.ctx)
    return [uno.fileUrlToSystemPath(u) for u in rutas.getPropertyValue("Template").split(";") if u]


OPERACIONES_DE_PRESENTACION = {
    "carpeta_plantillas": carpeta_plantillas,
    "carpetas_de_plantillas": carpetas_de_plantillas,
    "vista_presentacion": lambda puente, pedido: VistaDePresentacion(puente).lee(),
    "orden_presentacion": lambda puente, pedido: VistaDePresentacion(puente).orden(pedido.get("comando")),
}
# ================================================================ end of presentations


def responde(objeto):
    sys.stdout.write(json.dumps(objeto, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def main():
    if len(sys.argv) != 3 or not re.fullmatch(r"[A-Za-z0-9_]{1,100}", sys.argv[1]):
        sys.stderr.write("uso: puente_editor.py <tubería> <segundos>\n")
        return 2
    puente = Puente(sys.argv[1])
    try:
        puente.conecta(float(sys.argv[2]))
    except Exception as e:
        responde({"ok": False, "tipo": "fallo", "error": "no se pudo conectar con el editor: %s" % e})
        return 1
    responde({"ok": True, "r": "listo"})
    for linea in sys.stdin:
        linea = linea.strip()
        if not linea:
            continue
        pedido = None
        try:
            pedido = json.loads(linea)
            respuesta = {"ok": True, "r": puente.atiende(pedido)}
        except NoEncontrado as e:
            respuesta = {"ok": False, "tipo": "no_encontrado", "error": str(e)}
        except NoDisponible as e:
            respuesta = {"ok": False, "tipo": "no_disponible", "error": "ajuste no disponible: %s" % e}
        except Exception as e:
            tipo = "desaparecido" if es_desaparicion(e) else "fallo"
            respuesta = {"ok": False, "tipo": tipo,
                         "error": str(getattr(e, "Message", "") or e) or type(e).__name__}
        responde(respuesta)
        if isinstance(pedido, dict) and pedido.get("op") == "termina":
            break
    return 0


if __name__ == "__main__":
    sys.exit(main())
