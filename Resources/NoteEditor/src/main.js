// The note editor page: TipTap on the document schema the program stores.
// It talks to the program through two web-channel objects: "tarvioNote"
// takes the page's messages, "tarvioCalls" the outcome of each call.
import { stackTraceLimit } from './stacklimit.js'
import { Editor } from '@tiptap/core'
import StarterKit from '@tiptap/starter-kit'
import Highlight from '@tiptap/extension-highlight'
import { TaskList, TaskItem } from '@tiptap/extension-list'
import { extractText } from './extract.js'
import { allowedLink } from './links.js'
import { FindMatch, findMatchKey } from './findmatch.js'

Error.stackTraceLimit = stackTraceLimit

let editor = null
let noteID = null
let revision = 0 // counts change messages over the page's lifetime
let labels = {}
let native = null
let calls = null
let lastState = ''

const label = key => (typeof labels[key] === 'string' ? labels[key] : key)
const post = message => { if (native) native.post(message) }

function activeFormats() {
  const active = []
  for (const mark of ['bold', 'italic', 'underline', 'strike', 'highlight', 'code']) {
    if (editor.isActive(mark)) active.push(mark)
  }
  if (editor.isActive('heading', { level: 1 })) active.push('heading1')
  else if (editor.isActive('heading', { level: 2 })) active.push('heading')
  else if (editor.isActive('heading', { level: 3 })) active.push('heading3')
  else if (editor.isActive('codeBlock')) active.push('codeBlock')
  else if (editor.isActive('paragraph')) active.push('paragraph')
  if (editor.isActive('taskList')) active.push('checklist')
  else if (editor.isActive('orderedList')) active.push('ordered')
  else if (editor.isActive('bulletList')) active.push('bullet')
  if (editor.isActive('blockquote')) active.push('quote')
  return active
}

function sendState() {
  if (!editor || !noteID) return
  const state = {
    type: 'state',
    noteID,
    active: activeFormats(),
    canUndo: editor.can().undo(),
    canRedo: editor.can().redo(),
    link: editor.getAttributes('link').href || '',
  }
  const key = JSON.stringify(state)
  if (key === lastState) return
  lastState = key
  post(state)
}

function sendChange() {
  if (!editor || !noteID) return
  const json = editor.getJSON()
  revision += 1
  post({ type: 'change', noteID, revision, json, text: extractText(json) })
}

function makeEditor(content, parseOptions) {
  if (editor) editor.destroy()
  lastState = ''
  const element = document.getElementById('editor')
  editor = new Editor({
    element,
    extensions: [
      StarterKit.configure({
        link: {
          openOnClick: false,
          autolink: true,
          linkOnPaste: true,
          isAllowedUri: url => allowedLink(url),
          shouldAutoLink: url => allowedLink(url),
        },
      }),
      Highlight,
      TaskList,
      TaskItem.configure({ nested: true }),
      FindMatch,
    ],
    content,
    parseOptions,
    editorProps: {
      attributes: { 'aria-label': label('Note editor') },
      handleKeyDown: (view, event) => {
        if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'k') {
          post({ type: 'link', noteID })
          return true
        }
        if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'f') {
          openFind()
          return true
        }
        return false
      },
    },
    onUpdate: sendChange,
    onSelectionUpdate: sendState,
    onTransaction: sendState,
    onFocus: () => { if (noteID) post({ type: 'focus', noteID }) },
  })
  sendState()
}

function load(payload) {
  if (!payload || typeof payload.noteID !== 'string') throw new Error('no note')
  noteID = payload.noteID
  labels = payload.labels && typeof payload.labels === 'object' ? payload.labels : {}
  document.documentElement.lang = typeof payload.locale === 'string' ? payload.locale : 'en'
  document.documentElement.dir = payload.direction === 'rtl' ? 'rtl' : 'ltr'
  document.title = label('Note editor')
  findQuery.placeholder = label('Search')
  findQuery.setAttribute('aria-label', label('Find in note'))
  findNext.textContent = label('Next')
  findClose.textContent = label('Close')
  closeFind()
  // The HTML of an old note is parsed into the schema (an inert document),
  // never put into the page as markup.
  // Its spaces are the note's text: HTML would fold them away.
  if (payload.json && typeof payload.json === 'object') makeEditor(payload.json)
  else makeEditor(String(payload.html || '<p></p>'), { preserveWhitespace: 'full' })
  if (payload.focus === true) editor.commands.focus('end')
}

function command(payload) {
  if (!editor || !payload || payload.noteID !== noteID) throw new Error('not this note')
  const value = typeof payload.value === 'string' ? payload.value : ''
  const chain = () => editor.chain().focus()
  switch (payload.command) {
    case 'bold': return chain().toggleBold().run()
    case 'italic': return chain().toggleItalic().run()
    case 'underline': return chain().toggleUnderline().run()
    case 'strike': return chain().toggleStrike().run()
    case 'highlight': return chain().toggleHighlight().run()
    case 'heading': return chain().setHeading({ level: 2 }).run()
    case 'heading1': return chain().setHeading({ level: 1 }).run()
    case 'heading3': return chain().setHeading({ level: 3 }).run()
    case 'paragraph': return chain().setParagraph().run()
    case 'bullet': return chain().toggleBulletList().run()
    case 'ordered': return chain().toggleOrderedList().run()
    case 'checklist': return chain().toggleTaskList().run()
    case 'quote': return chain().toggleBlockquote().run()
    case 'code': return chain().toggleCode().run()
    case 'codeBlock': return chain().toggleCodeBlock().run()
    case 'divider': return chain().setHorizontalRule().run()
    case 'undo': return chain().undo().run()
    case 'redo': return chain().redo().run()
    case 'link':
      if (!value) return chain().extendMarkRange('link').unsetLink().run()
      if (!allowedLink(value)) throw new Error('refused link')
      return chain().extendMarkRange('link').setLink({ href: value }).run()
    case 'find': openFind(); return true
    default: throw new Error('unknown command')
  }
}

// Find in note: the next match after the selection, wrapping around.
const findBar = document.getElementById('find')
const findQuery = document.getElementById('find-query')
const findNext = document.getElementById('find-next')
const findClose = document.getElementById('find-close')

function openFind() {
  findBar.hidden = false
  findQuery.focus()
  findQuery.select()
}

function closeFind() {
  findBar.hidden = true
  if (editor) editor.view.dispatch(editor.state.tr.setMeta(findMatchKey, null))
}

function findNextMatch() {
  const query = findQuery.value.toLocaleLowerCase()
  if (!editor || !query) return
  const matches = []
  editor.state.doc.descendants((node, pos) => {
    if (!node.isText) return
    const text = node.text.toLocaleLowerCase()
    for (let i = text.indexOf(query); i >= 0; i = text.indexOf(query, i + 1)) matches.push(pos + i)
  })
  if (!matches.length) return
  const after = editor.state.selection.to
  const from = matches.find(p => p >= after) ?? matches[0]
  const to = from + query.length
  editor.chain().setTextSelection({ from, to }).setMeta(findMatchKey, { from, to }).scrollIntoView().run()
}

findNext.addEventListener('click', findNextMatch)
findQuery.addEventListener('keydown', event => {
  if (event.key === 'Enter') { event.preventDefault(); findNextMatch() }
  if (event.key === 'Escape') { event.preventDefault(); closeFind(); editor && editor.commands.focus() }
})
findClose.addEventListener('click', () => { closeFind(); editor && editor.commands.focus() })

// Links inside the page never navigate.
document.addEventListener('click', event => {
  if (event.target.closest && event.target.closest('a')) event.preventDefault()
}, true)

window.tarvioEditor = { load, command }

// The program calls entry points through this: the outcome of the call,
// promise included, goes back to "tarvioCalls".
window.tarvioRun = (name, payload, callID) => {
  Promise.resolve()
    .then(() => {
      const entry = window.tarvioEditor && window.tarvioEditor[name]
      if (typeof entry !== 'function') throw new Error('missing entry point')
      return entry(payload)
    })
    .then(() => calls && calls.report(callID, true, ''), error => calls && calls.report(callID, false, String(error)))
  return true
}

// The view opened the channel as the document was created. The editor
// itself is made by the first "load", so "ready" waits for no throwaway one.
function connect() {
  if (!window.tarvioChannel) return
  window.tarvioChannel.then(channel => {
    native = channel.objects.tarvioNote
    calls = channel.objects.tarvioCalls
    post({ type: 'ready' })
  })
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', connect)
else connect()
