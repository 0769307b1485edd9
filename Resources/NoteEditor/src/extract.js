// The plain text of a document tree, counted the way positions are counted:
// every block after the first starts with a line feed, hard breaks are line
// feeds, nothing else is written. The native side computes the same.
function appendText(node, position, out) {
  const type = node && typeof node.type === 'string' ? node.type : ''
  if (type === 'text') {
    const text = typeof node.text === 'string' ? node.text : ''
    out.push(text)
    return text.length // UTF-16 code units
  }
  if (type === 'hardBreak') {
    out.push('\n')
    return 1
  }
  if (position > 0) out.push('\n')
  if (type === 'horizontalRule') return 1
  let size = 1
  const content = Array.isArray(node.content) ? node.content : []
  for (const child of content) {
    if (child && typeof child === 'object' && !Array.isArray(child)) size += appendText(child, position + size, out)
  }
  return size + 1
}

export function extractText(root) {
  const out = []
  let position = 0
  const content = root && Array.isArray(root.content) ? root.content : []
  for (const child of content) {
    if (child && typeof child === 'object' && !Array.isArray(child)) position += appendText(child, position, out)
  }
  return out.join('')
}
