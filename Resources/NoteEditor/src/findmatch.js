// Marks the match "Find in note" went to. The find field keeps the focus
// meanwhile, and the editor's own selection is not drawn without it.
import { Extension } from '@tiptap/core'
import { Plugin, PluginKey } from '@tiptap/pm/state'
import { Decoration, DecorationSet } from '@tiptap/pm/view'

export const findMatchKey = new PluginKey('findMatch')

export const FindMatch = Extension.create({
  name: 'findMatch',
  addProseMirrorPlugins() {
    return [new Plugin({
      key: findMatchKey,
      state: {
        init: () => DecorationSet.empty,
        apply(tr, marks) {
          const match = tr.getMeta(findMatchKey)
          if (match === null) return DecorationSet.empty
          if (match) return DecorationSet.create(tr.doc, [Decoration.inline(match.from, match.to, { class: 'find-match' })])
          return marks.map(tr.mapping, tr.doc)
        },
      },
      props: { decorations: state => findMatchKey.getState(state) },
    })]
  },
})
